// A view where an item lies and can be picked up.
#include "game/rooms/get_room_manager.h"

#include "game/progress/data_manager.h"

namespace escape {

// Connects GetButton to GetItem while the view is active, and draws the view from Got. Derived
// behaviours can replace UpdateScreen and still rely on this subscription and on Got.
void GetRoomManager::OnEnable() {
  BaseRoomManager::OnEnable();
  // GetItem is virtual, so a call through this member pointer reaches a derived class's override.
  AddClickHandler(getParam.GetButton.Get(),
                  EventButton::ClickHandler::Of<&GetRoomManager::GetItem>(this));
}

void GetRoomManager::OnDisable() {
  RemoveClickHandler(getParam.GetButton.Get(),
                     EventButton::ClickHandler::Of<&GetRoomManager::GetItem>(this));
}

void GetRoomManager::GetItem(EventButton* eventButton) { ClickGetButton(getParam, eventButton); }

// Asks progress on each call instead of remembering the tap, so an item got elsewhere counts too.
bool GetRoomManager::Got() const { return DataManager::Instance()->GotItem(getParam.ItemType); }

void GetRoomManager::UpdateScreen() {
  const bool got = Got();
  ShowSprite(got ? getParam.AfterSprite : getParam.BeforeSprite);
  SetShown(getParam.GetButton, !got);
  SetShown(beforeInputUI, !got);
  SetShown(afterInputUI, got);
}

}  // namespace escape
