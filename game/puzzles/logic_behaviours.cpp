// Logic puzzles of dials and buttons: the answer record and the views that check it, side by
// side.
#include "game/puzzles/logic_behaviours.h"

#include "game/progress/data_manager.h"
#include "game/rooms/room.h"

namespace escape {

// Drives puzzle views from saved flags and from the check button's Corrected event. While enabled,
// a view with a check button has its Correct subscribed; an accepted answer then either starts an
// animation that ends in a move, or redraws the view with the pick-up. The flag-driven views keep
// no solved state of their own and read DataManager at each redraw.
void LogicParameter::Show() const {
  const bool clear = DataManager::Instance()->IsClearFlag(LogicFlag);
  if (engine::GameObject* before = ObjectBeforeClear.Get()) before->SetActive(!clear);
  if (engine::GameObject* after = ObjectAfterClear.Get()) after->SetActive(clear);
}

// Ignores the flag, so both objects can be active together until the next Show puts back one of
// the two.
void LogicParameter::SetEnable(bool enable) const {
  if (engine::GameObject* before = ObjectBeforeClear.Get()) before->SetActive(enable);
  if (engine::GameObject* after = ObjectAfterClear.Get()) after->SetActive(enable);
}

namespace {
LogicCheckBaseButton::CorrectHandler CorrectHandler(LogicBaseRoomManager* self) {
  return LogicCheckBaseButton::CorrectHandler::Of<&LogicBaseRoomManager::Correct>(self);
}
}  // namespace

void LogicBaseRoomManager::OnEnable() {
  BaseRoomManager::OnEnable();
  if (LogicCheckBaseButton* check = logicCheckButton.Get()) {
    check->ResetInput();
    check->Corrected.Add(CorrectHandler(this));
  }
}

void LogicBaseRoomManager::OnDisable() {
  if (LogicCheckBaseButton* check = logicCheckButton.Get())
    check->Corrected.Remove(CorrectHandler(this));
}

void LogicRoomManager::UpdateScreen() {
  ShowSprite(defaultSprite);
  // Entries apply in order, so an object shared by two entries ends in the state the last one
  // gives it.
  for (const LogicParameter& param : logicParams) param.Show();
}

void MoveAfterLogicRoomManager::UpdateScreen() {
  ShowSprite(logicSprite);
  SetShown(inputUI, true);
}

void MoveAfterLogicRoomManager::Correct() {
  // Hidden before the animation starts, because the check button accepts repeated taps and another
  // one would start the animation again.
  SetShown(inputUI, false);
  StartAnimation(animeParam);
}

void MoveAfterLogicRoomManager::OnAnimeEnd() { MoveTo(destinationRoom); }

namespace {
LogicCheckBaseButton::CorrectHandler CorrectHandler(RoomGetItemAfterLogicManager* self) {
  return LogicCheckBaseButton::CorrectHandler::Of<&RoomGetItemAfterLogicManager::Correct>(self);
}
}  // namespace

void RoomGetItemAfterLogicManager::OnEnable() {
  GetRoomManager::OnEnable();
  if (LogicCheckBaseButton* check = logicCheckButton.Get()) {
    check->ResetInput();
    check->Corrected.Add(CorrectHandler(this));
  }
}

void RoomGetItemAfterLogicManager::OnDisable() {
  GetRoomManager::OnDisable();
  if (LogicCheckBaseButton* check = logicCheckButton.Get())
    check->Corrected.Remove(CorrectHandler(this));
}

// The check button saves its flag before raising Corrected, so this redraw already reads the
// solved state.
void RoomGetItemAfterLogicManager::Correct() { UpdateScreen(); }

void RoomGetItemAfterLogicManager::UpdateScreen() {
  const bool clear = DataManager::Instance()->IsClearFlag(flagType);
  SetShown(inputUI, !clear);
  SetShown(getParam.GetButton, clear);
  if (clear) {
    GetRoomManager::UpdateScreen();
  } else {
    ShowSprite(beforeImage);
  }
}

}  // namespace escape
