// The buttons of a logic puzzle: the dials of every kind and the check button.
#include "game/puzzles/logic_buttons.h"

#include "game/progress/data_manager.h"
#include "game/sound/sound_manager.h"

namespace escape {

// Turns taps on dials into positions and compares those positions with a stored answer. Each dial
// kind supplies its array length and a Show that applies the current entry, while the shared tap
// code does the stepping. The check button reads currentIndex straight from the dials, saves the
// flag on a match and then raises Corrected for the view.
void LogicBaseButton::OnClicked() {
  SoundManager::Play(clickSound);
  currentIndex = currentIndex + 1;
  // With 4 positions, index 3 steps to 4 and wraps to 0. An empty array has a maximum of 0, so a
  // tap leaves the index at 0 and Show's range check draws nothing.
  if (currentIndex >= GetMaxIndex()) currentIndex = 0;
  Show();
}

void LogicBaseButton::ResetInput() {
  currentIndex = 0;
  Show();
}

void ColorLogicButton::Show() {
  if (engine::Image* image = colorImage.Get(); image && InRange(colors.size())) {
    image->color = colors[currentIndex];
  }
}

void ImageLogicButton::Show() {
  if (engine::Image* image = buttonImage.Get(); image && InRange(sprites.size())) {
    image->sprite = sprites[currentIndex];
  }
}

void LetterLogicButton::Show() {
  if (engine::TextLabel* label = letterText.Get(); label && InRange(letters.size())) {
    label->text = letters[currentIndex];
  }
}

void MoveLogicButton::Show() {
  if (engine::GameObject* target = targetTransform.Get(); target && InRange(movePositions.size())) {
    const engine::Vec3& p = movePositions[currentIndex];
    target->Rect().position = {p.x, p.y};
  }
}

void RoundLogicButton::Show() {
  engine::GameObject* target = targetTransform.Get();
  if (!target || !InRange(degrees.size())) return;
  engine::Vec3 local = degrees[currentIndex];
  // Starts at the parent, leaving out the target's own old rotation. For a wanted z of 90 under a
  // parent at 30 and a grandparent at 15, the local z becomes 45.
  for (engine::GameObject* up = target->Parent(); up; up = up->Parent()) {
    const engine::Vec3& r = up->Rect().rotation;
    local = {local.x - r.x, local.y - r.y, local.z - r.z};
  }
  target->Rect().rotation = local;
}

void ScaleLogicButton::Show() {
  if (engine::GameObject* target = targetTransform.Get(); target && InRange(scales.size())) {
    const engine::Vec3& s = scales[currentIndex];
    target->Rect().scale = {s.x, s.y};
  }
}

bool LogicCheckBaseButton::IsAnswerAccepted() const {
  DataManager* data = DataManager::Instance();
  for (ItemTypes item : needUsedItems) {
    if (!data->UsedItem(item)) return false;
  }
  for (LogicFlags flag : needClearLogics) {
    if (!data->IsClearFlag(flag)) return false;
  }
  // With no dials listed, the prerequisites alone decide the answer.
  for (size_t i = 0; i < buttons.size(); ++i) {
    const LogicBaseButton* dial = buttons[i].Get();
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
  // Saved before Corrected is raised, since a subscribed view may redraw from this flag.
  DataManager::Instance()->SaveFlagStatus(logicFlag, LogicStatus::Clear);
  Corrected.Raise();
}

void LogicCheckBaseButton::ResetInput() {
  DataManager* data = DataManager::Instance();
  if (!data->NeedReset(logicFlag)) return;
  for (const auto& dial : buttons) {
    if (LogicBaseButton* d = dial.Get()) d->ResetInput();
  }
  data->SaveInput(logicFlag);
}

}  // namespace escape
