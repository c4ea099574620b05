// The base of a view that holds a dial puzzle: wipes its input once per visit and hears its solve.
#include "game/puzzles/logic_base_room_manager.h"

namespace escape {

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

}  // namespace escape
