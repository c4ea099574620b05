// A view where the selected inventory item can be used.
#include "game/rooms/use_room_manager.h"

#include "game/progress/data_manager.h"

namespace escape {

// Offers one item use on a view: a tap goes through ClickUseButton, and UpdateScreen turns the
// use's saved state into a picture, a hotspot and optional panels.
void UseRoomManager::OnEnable() {
  BaseRoomManager::OnEnable();
  AddClickHandler(useParam.UseButton.Get(),
                  EventButton::ClickHandler::Of<&UseRoomManager::UseItem>(this));
}

// Must name the same button and method as OnEnable for the handler to be found.
void UseRoomManager::OnDisable() {
  RemoveClickHandler(useParam.UseButton.Get(),
                     EventButton::ClickHandler::Of<&UseRoomManager::UseItem>(this));
}

void UseRoomManager::UseItem(EventButton* eventButton) { ClickUseButton(useParam, eventButton); }

bool UseRoomManager::UsedUp() const { return DataManager::Instance()->UsedItem(useParam.ItemType); }

void UseRoomManager::UpdateScreen() {
  // Read once so that picture, hotspot and both panels agree.
  const bool used = WasItemUsed(useParam);
  ShowSprite(used ? useParam.AfterSprite : useParam.BeforeSprite);
  SetShown(useParam.UseButton, !used);
  SetShown(afterInputUI, used);
  SetShown(beforeInputUI, !used);
}

}  // namespace escape
