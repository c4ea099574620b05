// View 1-4, the mouse hole: the mouse's wish balloon until it has its photo, then the doorknob.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "game/rooms/pick_up_behaviours.h"

namespace escape {

// GetAfterUseRoomManager plus `balloon` (required), shown exactly while the item is not used and
// hidden as soon as the use animation starts.
class Tarnwell_01_04_Manager : public GetAfterUseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Tarnwell_01_04_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    GetAfterUseRoomManager::Describe<Self>(t);
    t.Field("balloon", &Self::balloon).Required();
  }

  engine::Link<engine::GameObject> balloon;

  void UpdateScreen() override;
  void OnAnimeStart() override;
};

}  // namespace escape
