// A puzzle view whose solve uncovers an item to pick up.
#include "game/puzzles/room_get_item_after_logic_manager.h"

#include "game/progress/data_manager.h"

namespace escape {

namespace {
// Holds back a GetRoomManager pick-up until flagType is Clear. While enabled, the view listens to
// the check button, and an accepted answer only triggers a redraw through Correct. This class
// reads the flag but does not save it, so it must already be Clear when Corrected is raised.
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

void RoomGetItemAfterLogicManager::Correct() { UpdateScreen(); }

void RoomGetItemAfterLogicManager::UpdateScreen() {
  const bool clear = DataManager::Instance()->IsClearFlag(flagType);
  SetShown(inputUI, !clear);
  SetShown(getParam.GetButton, clear);
  if (clear) {
    // Called after the two SetShown calls, so the base class has the last word on the pick-up.
    GetRoomManager::UpdateScreen();
  } else {
    ShowSprite(beforeImage);
  }
}

}  // namespace escape
