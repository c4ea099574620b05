// View 5-1, the knobless door of the attic bedroom, with the wall cupboard beside it.
#pragma once

#include "game/puzzles/logic_behaviours.h"
#include "game/rooms/move_behaviours.h"

namespace escape {

// MoveAfterUseRoomManager (fit the knob, the door opens and leads on) whose refresh also shows
// logicParam's objects by its flag (the cupboard shut or open).
class Tarnwell_05_01_Manager : public MoveAfterUseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Tarnwell_05_01_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    MoveAfterUseRoomManager::Describe<Self>(t);
    t.Field("logicParam", &Self::logicParam).Required();
  }

  LogicParameter logicParam;

  void UpdateScreen() override;
};

}  // namespace escape
