// A view that shows or hides objects by progress flags.
#pragma once

#include <vector>

#include "game/puzzles/logic_parameter.h"
#include "game/rooms/base_room_manager.h"

namespace escape {

// defaultSprite, then Show on every logicParams entry, in order.
class LogicRoomManager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "LogicRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("defaultSprite", &Self::defaultSprite);
    t.Field("logicParams", &Self::logicParams);
  }

  engine::SpriteRef defaultSprite;
  std::vector<LogicParameter> logicParams;

  void UpdateScreen() override;
};

}  // namespace escape
