// Room behaviours around picking an item up, side by side: plain, after opening, after a use.
#include "game/rooms/pick_up_behaviours.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/items/item_manager.h"
#include "game/progress/data_manager.h"
#include "game/sound/sound_manager.h"

namespace escape {

// Offers items for pick-up and draws each view from saved progress, so a view looks right whenever
// it is entered again. Taps go through handlers added in OnEnable and removed in OnDisable;
// UpdateScreen then derives picture and hotspots from whether the item was got and, in one
// variant, whether another item was used. The exception is the opened state, which lives only in
// isOpen and is reset on activation. The placeholder at the end is a plain component that does the
// same for a single hotspot.
void GetRoomManager::OnEnable() {
  BaseRoomManager::OnEnable();
  AddClickHandler(getParam.GetButton.Get(),
                  EventButton::ClickHandler::Of<&GetRoomManager::GetItem>(this));
}

void GetRoomManager::OnDisable() {
  RemoveClickHandler(getParam.GetButton.Get(),
                     EventButton::ClickHandler::Of<&GetRoomManager::GetItem>(this));
}

void GetRoomManager::GetItem(EventButton* eventButton) { ClickGetButton(getParam, eventButton); }

// Asks whether the item was ever picked up, not whether it is still held, so using the item up
// later does not bring it back.
bool GetRoomManager::Got() const { return DataManager::Instance()->GotItem(getParam.ItemType); }

void GetRoomManager::UpdateScreen() {
  const bool got = Got();
  ShowSprite(got ? getParam.AfterSprite : getParam.BeforeSprite);
  SetShown(getParam.GetButton, !got);
  SetShown(beforeInputUI, !got);
  SetShown(afterInputUI, got);
}

namespace {
EventButton::ClickHandler OpenHandler(GetAfterOpenRoomManager* self) {
  return EventButton::ClickHandler::Of<&GetAfterOpenRoomManager::OpenAnime>(self);
}
}  // namespace

void GetAfterOpenRoomManager::OnEnable() {
  // Reset before the base activation, because that draws the screen and UpdateScreen reads isOpen;
  // the other order would show the place still open.
  isOpen = false;
  GetRoomManager::OnEnable();
  AddClickHandler(openButton.Get(), OpenHandler(this));
}

void GetAfterOpenRoomManager::OnDisable() {
  GetRoomManager::OnDisable();
  RemoveClickHandler(openButton.Get(), OpenHandler(this));
}

void GetAfterOpenRoomManager::OpenAnime(EventButton* eventButton) {
  SoundManager::Play(eventButton ? eventButton->clickSound : std::string());
  // Set before the animation starts: an empty list ends at once, and the redraw at its end must
  // already find the place open.
  isOpen = true;
  StartAnimation(openAnimeParam);
}

// Does not call the GetRoomManager version, so beforeInputUI and afterInputUI are not switched
// here. An emptied place still starts closed and can be opened again, then showing
// getParam.AfterSprite without GetButton.
void GetAfterOpenRoomManager::UpdateScreen() {
  const bool got = Got();
  if (!isOpen) {
    ShowSprite(defaultSprite);
  } else {
    ShowSprite(got ? getParam.AfterSprite : getParam.BeforeSprite);
  }
  SetShown(openButton, !isOpen);
  SetShown(getParam.GetButton, isOpen && !got);
}

namespace {
using Handler = EventButton::ClickHandler;
}  // namespace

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
  // Got is tested first, so it wins over the use. In normal play the pictures run
  // useParam.BeforeSprite, useParam.AfterSprite, getParam.AfterSprite; getParam.BeforeSprite is
  // not drawn by this view.
  if (got) {
    ShowSprite(getParam.AfterSprite);
  } else {
    ShowSprite(used ? useParam.AfterSprite : useParam.BeforeSprite);
  }
  // GetButton needs the use first: with used false and got false only UseButton shows, with used
  // true and got false only GetButton, and with both true neither.
  SetShown(getParam.GetButton, used && !got);
  SetShown(useParam.UseButton, !used);
}

void RoomGetItemImageManager::UpdateScreen() {
  GetRoomManager::UpdateScreen();
  SetShown(itemImage, !Got());
}

// Hidden by its image and button rather than by its object, so OnEnable keeps running each time
// the view becomes active again.
void PlaceholderPickUp::Show(bool shown) {
  if (auto* image = GetComponent<engine::Image>()) image->enabled = shown;
  if (auto* button = GetComponent<engine::Button>()) button->interactable = shown;
}

void PlaceholderPickUp::OnEnable() { Show(!DataManager::Instance()->GotItem(item)); }

void PlaceholderPickUp::OnClicked() {
  SoundManager::Play(clickSound);
  ItemManager::Instance()->AddItem(item);
  // Reads the progress again instead of simply hiding, so the hotspot goes only if the item now
  // counts as got.
  Show(!DataManager::Instance()->GotItem(item));
}

}  // namespace escape
