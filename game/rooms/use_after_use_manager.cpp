// A view that takes two items, one after the other.
#include "game/rooms/use_after_use_manager.h"

namespace escape {

namespace {
using Handler = EventButton::ClickHandler;
}  // namespace

// Chains two uses on one view: the first one's state unlocks the second hotspot, and UpdateScreen
// recomputes picture and hotspots from both.
void UseAfterUseManager::OnEnable() {
  BaseRoomManager::OnEnable();
  AddClickHandler(useParam1.UseButton.Get(), Handler::Of<&UseAfterUseManager::UseItem1>(this));
  AddClickHandler(useParam2.UseButton.Get(), Handler::Of<&UseAfterUseManager::UseItem2>(this));
}

void UseAfterUseManager::OnDisable() {
  RemoveClickHandler(useParam1.UseButton.Get(), Handler::Of<&UseAfterUseManager::UseItem1>(this));
  RemoveClickHandler(useParam2.UseButton.Get(), Handler::Of<&UseAfterUseManager::UseItem2>(this));
}

void UseAfterUseManager::UseItem1(EventButton* eventButton) {
  ClickUseButton(useParam1, eventButton);
}

void UseAfterUseManager::UseItem2(EventButton* eventButton) {
  ClickUseButton(useParam2, eventButton);
}

void UseAfterUseManager::UpdateScreen() {
  const bool used1 = WasItemUsed(useParam1);
  const bool used2 = WasItemUsed(useParam2);
  // The later use wins, since used1 can hold as well and would bring back the first result.
  if (used2) {
    ShowSprite(useParam2.AfterSprite);
  } else {
    ShowSprite(used1 ? useParam1.AfterSprite : useParam1.BeforeSprite);
  }
  SetShown(useParam1.UseButton, !used1);
  // With used1 true and used2 false only this hotspot is shown; with both true neither is.
  SetShown(useParam2.UseButton, used1 && !used2);
}

}  // namespace escape
