// View 7-1, the end of the footbridge: the striped barrier, down or raised.
#pragma once

#include "engine/ui/image.h"
#include "game/rooms/base_room_manager.h"

namespace escape {

// afterSprite once the three pennies are used, else beforeSprite.
class Ombrey_07_01_Manager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Ombrey_07_01_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("beforeSprite", &Self::beforeSprite);
    t.Field("afterSprite", &Self::afterSprite);
  }

  engine::SpriteRef beforeSprite;
  engine::SpriteRef afterSprite;

  void UpdateScreen() override;
};

}  // namespace escape
