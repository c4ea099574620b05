// A view where an item is picked up first and another item is then used on the same spot.
#include "game/rooms/use_after_get_manager.h"

#include "game/progress/data_manager.h"

namespace escape {

namespace {
using Handler = EventButton::ClickHandler;
}  // namespace

// Hooks a pick-up hotspot and a use hotspot while the view is enabled, and derives the picture and
// the hotspot on offer from saved progress each time UpdateScreen runs.
void UseAfterGetManager::OnEnable() {
  BaseRoomManager::OnEnable();
  AddClickHandler(getParam.GetButton.Get(), Handler::Of<&UseAfterGetManager::GetItem>(this));
  AddClickHandler(useParam.UseButton.Get(), Handler::Of<&UseAfterGetManager::UseItem>(this));
}

// Rebuilds the same method-and-object handlers that OnEnable added, so the two lists must change
// together.
void UseAfterGetManager::OnDisable() {
  RemoveClickHandler(getParam.GetButton.Get(), Handler::Of<&UseAfterGetManager::GetItem>(this));
  RemoveClickHandler(useParam.UseButton.Get(), Handler::Of<&UseAfterGetManager::UseItem>(this));
}

void UseAfterGetManager::GetItem(EventButton* eventButton) {
  ClickGetButton(getParam, eventButton);
}

void UseAfterGetManager::UseItem(EventButton* eventButton) {
  ClickUseButton(useParam, eventButton);
}

void UseAfterGetManager::UpdateScreen() {
  const bool got = DataManager::Instance()->GotItem(getParam.ItemType);
  const bool used = WasItemUsed(useParam);
  // Tested before got: after the use both can be true, and the pick-up's picture would otherwise
  // cover the result.
  if (used) {
    ShowSprite(useParam.AfterSprite);
  } else {
    ShowSprite(got ? getParam.AfterSprite : getParam.BeforeSprite);
  }
  SetShown(getParam.GetButton, !got);
  SetShown(useParam.UseButton, got && !used);
}

}  // namespace escape
