// The check button of a dial puzzle: compares the dials with the answer and marks the solve.
#pragma once

#include <string>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "game/progress/progress_enums.h"
#include "game/puzzles/logic_base_button.h"

namespace escape {

// An accepted answer needs every needUsedItems entry Used, every needClearLogics entry Clear and
// each dial at its answer; it plays correctSound, saves logicFlag Clear and notifies Corrected.
// Anything else plays incorrectSound and changes nothing. The check does not look at whether the
// flag is already Clear: each accepted tap saves and notifies again (the views hide the inputs).
class LogicCheckBaseButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "LogicCheckBaseButton";
  using CorrectHandler = engine::Callback<>;

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("logicFlag", &Self::logicFlag).Required();
    t.Field("buttons", &Self::buttons);
    t.Field("answers", &Self::answers);
    t.Field("correctSound", &Self::correctSound);
    t.Field("incorrectSound", &Self::incorrectSound);
    t.Field("needUsedItems", &Self::needUsedItems);
    t.Field("needClearLogics", &Self::needClearLogics);
    t.Tap("OnClicked", &Self::OnClicked);
  }

  // Subscribed by the puzzle's view while it is active; raised once per accepted answer.
  engine::CallbackList<> Corrected;
  LogicFlags logicFlag = LogicFlags::LogicFlag001;     // the solve; also the key of the input wipe
  std::vector<engine::Link<LogicBaseButton>> buttons;  // the dials, in answer order
  std::vector<int> answers;  // required position of each dial; extra entries are ignored
  std::string correctSound = "correct";
  std::string incorrectSound = "incorrect";
  std::vector<ItemTypes> needUsedItems;
  std::vector<LogicFlags> needClearLogics;

  // Tap handler: the answer check.
  virtual void OnClicked();
  // Called by the owning view on each activation: the first time after the game screen was
  // shown (DataManager::NeedReset) every dial goes back to 0 and is redrawn; later calls keep
  // what the player entered.
  virtual void ResetInput();
  // Prerequisites met and every dial at its answer. A missing dial or answer entry (a content
  // error) counts as wrong.
  bool IsAnswerAccepted() const;
};

}  // namespace escape
