// View 8-1, the old apple tree and the mill gate in the hedge.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "game/puzzles/logic_behaviours.h"

namespace escape {

// A LogicRoomManager (the gate shut with its lock, or open); appleImage (the picked twig) shows
// exactly once Item009 (the apple) is got.
class Ombrey_08_01_Manager : public LogicRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Ombrey_08_01_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    LogicRoomManager::Describe<Self>(t);
    t.Field("appleImage", &Self::appleImage);
  }

  engine::Link<engine::GameObject> appleImage;

  void UpdateScreen() override;
};

}  // namespace escape
