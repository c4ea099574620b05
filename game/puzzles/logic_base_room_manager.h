// The base of a view that holds a dial puzzle: wipes its input once per visit and hears its solve.
#pragma once

#include "engine/core/lifetime.h"
#include "game/puzzles/logic_check_base_button.h"
#include "game/rooms/base_room_manager.h"

namespace escape {

// On activation: UpdateScreen, then (with a check button) the check button's ResetInput and
// Correct subscribed to its Corrected; on deactivation Correct is removed. Without a check button
// the view neither resets nor subscribes.
class LogicBaseRoomManager : public BaseRoomManager {
 public:
  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("logicCheckButton", &Self::logicCheckButton);
  }

  engine::Link<LogicCheckBaseButton> logicCheckButton;  // optional

  // Called once per accepted answer while the view is active.
  virtual void Correct() = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace escape
