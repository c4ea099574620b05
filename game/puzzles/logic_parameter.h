// Configuration of one pair of objects switched by a flag: one before it is Clear, one after.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "game/progress/progress_enums.h"

namespace escape {

// A plain value owned by the behaviour that holds it (LogicRoomManager). Unset objects are
// skipped.
struct LogicParameter {
  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("LogicFlag", &Self::LogicFlag).Required();
    t.Field("ObjectBeforeClear", &Self::ObjectBeforeClear);
    t.Field("ObjectAfterClear", &Self::ObjectAfterClear);
  }

  LogicFlags LogicFlag = LogicFlags::LogicFlag001;
  engine::Link<engine::GameObject> ObjectBeforeClear;  // active exactly while not Clear
  engine::Link<engine::GameObject> ObjectAfterClear;   // active exactly once Clear

  // Each object active by the flag's state.
  void Show() const;
  // Both objects active or inactive together.
  void SetEnable(bool enable) const;
};

}  // namespace escape
