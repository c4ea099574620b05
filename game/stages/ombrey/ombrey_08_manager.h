// Room 8, the orchard across the river: the fruit picker in the grass, the apple in the tree.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "game/rooms/pick_up_behaviours.h"

namespace escape {

// A GetRoomManager (the fruit picker); appleImage (the picked twig over the tree's apple) shows
// exactly once Item009 (the apple) is got.
class Ombrey_08_Manager : public GetRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Ombrey_08_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    GetRoomManager::Describe<Self>(t);
    t.Field("appleImage", &Self::appleImage);
  }

  engine::Link<engine::GameObject> appleImage;

  void UpdateScreen() override;
};

}  // namespace escape
