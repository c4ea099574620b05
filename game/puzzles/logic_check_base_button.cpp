// The check button of a dial puzzle: compares the dials with the answer and marks the solve.
#include "game/puzzles/logic_check_base_button.h"

#include "game/progress/data_manager.h"
#include "game/sound/sound_manager.h"

namespace escape {

// Checks prerequisites first and dial positions second, stopping at the first mismatch. OnClicked
// acts on that result, and ResetInput uses the same logicFlag to ask DataManager whether the dials
// are due a wipe.
bool LogicCheckBaseButton::IsAnswerAccepted() const {
  DataManager* data = DataManager::Instance();
  for (ItemTypes item : needUsedItems) {
    if (!data->UsedItem(item)) return false;
  }
  for (LogicFlags flag : needClearLogics) {
    if (!data->IsClearFlag(flag)) return false;
  }
  for (size_t i = 0; i < buttons.size(); ++i) {
    const LogicBaseButton* dial = buttons[i].Get();
    // The bounds test comes before answers[i] is read: with 3 dials and 2 answers, i = 2 is
    // rejected without touching the array.
    if (!dial || i >= answers.size() || dial->currentIndex != answers[i]) return false;
  }
  return true;
}

void LogicCheckBaseButton::OnClicked() {
  if (!IsAnswerAccepted()) {
    SoundManager::Play(incorrectSound);
    return;
  }
  SoundManager::Play(correctSound);
  DataManager::Instance()->SaveFlagStatus(logicFlag, LogicStatus::Clear);
  Corrected.Raise();
}

void LogicCheckBaseButton::ResetInput() {
  DataManager* data = DataManager::Instance();
  if (!data->NeedReset(logicFlag)) return;
  for (const auto& dial : buttons) {
    if (LogicBaseButton* d = dial.Get()) d->ResetInput();
  }
  // Recorded after the wipe so that later activations skip it and keep the entered positions.
  data->SaveInput(logicFlag);
}

}  // namespace escape
