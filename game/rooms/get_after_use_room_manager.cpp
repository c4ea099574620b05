// A view where using an item uncovers something to pick up.
#include "game/rooms/get_after_use_room_manager.h"

#include "game/progress/data_manager.h"

namespace escape {

namespace {
using Handler = EventButton::ClickHandler;
}  // namespace

// Joins a use and a pick-up in one view. UseItem and GetItem pass their own configuration to the
// shared click helpers, and UpdateScreen works out the stage from progress: not used, used, or
// got. Handlers added on enable are removed on disable.
void GetAfterUseRoomManager::OnEnable() {
  BaseRoomManager::OnEnable();
  AddClickHandler(getParam.GetButton.Get(), Handler::Of<&GetAfterUseRoomManager::GetItem>(this));
  AddClickHandler(useParam.UseButton.Get(), Handler::Of<&GetAfterUseRoomManager::UseItem>(this));
}

void GetAfterUseRoomManager::OnDisable() {
  RemoveClickHandler(getParam.GetButton.Get(), Handler::Of<&GetAfterUseRoomManager::GetItem>(this));
  RemoveClickHandler(useParam.UseButton.Get(), Handler::Of<&GetAfterUseRoomManager::UseItem>(this));
}

void GetAfterUseRoomManager::GetItem(EventButton* eventButton) {
  ClickGetButton(getParam, eventButton);
}

void GetAfterUseRoomManager::UseItem(EventButton* eventButton) {
  ClickUseButton(useParam, eventButton);
}

void GetAfterUseRoomManager::UpdateScreen() {
  const bool got = DataManager::Instance()->GotItem(getParam.ItemType);
  const bool used = WasItemUsed(useParam);
  // Got is tested before used, since both can be true; the other order would keep
  // useParam.AfterSprite on screen after the pick-up.
  if (got) {
    ShowSprite(getParam.AfterSprite);
  } else {
    ShowSprite(used ? useParam.AfterSprite : useParam.BeforeSprite);
  }
  SetShown(getParam.GetButton, used && !got);
  // Depends on the use alone: an item got elsewhere before the use gives getParam.AfterSprite with
  // UseButton still shown.
  SetShown(useParam.UseButton, !used);
}

}  // namespace escape
