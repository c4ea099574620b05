// View 6-2, the pets' plates: the right food on each plate frees the packet the cat slept on.
#pragma once

#include "game/puzzles/sort_behaviours.h"

namespace escape {

// MoveAfterSortRoomManager whose solve gives Item022 (the photo paper) before the solve
// animation plays and the view returns to the room.
class Tarnwell_06_02_Manager : public MoveAfterSortRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Tarnwell_06_02_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    MoveAfterSortRoomManager::Describe<Self>(t);
  }

  void Correct() override;
  ScriptItems ItemsInScript() const override { return {{ItemTypes::Item022}, {}}; }
};

}  // namespace escape
