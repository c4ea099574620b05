// A closed place (a drawer, a box) that opens on a tap and then offers an item.
#include "game/rooms/get_after_open_room_manager.h"

#include "game/sound/sound_manager.h"

namespace escape {

namespace {
// Runs a place that starts closed on each visit: enabling resets isOpen and subscribes OpenAnime
// to openButton, and UpdateScreen then combines isOpen with Got. This helper builds the handler
// for both adding and removing, so the two always name the same method and object.
EventButton::ClickHandler OpenHandler(GetAfterOpenRoomManager* self) {
  return EventButton::ClickHandler::Of<&GetAfterOpenRoomManager::OpenAnime>(self);
}
}  // namespace

void GetAfterOpenRoomManager::OnEnable() {
  // Reset before the base activation, so that a redraw made during it cannot see a true left over
  // from the last visit.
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
  // Set before the animation starts, because a redraw that follows it must already find the place
  // open.
  isOpen = true;
  StartAnimation(openAnimeParam);
}

void GetAfterOpenRoomManager::UpdateScreen() {
  const bool got = Got();
  if (!isOpen) {
    ShowSprite(defaultSprite);
  } else {
    ShowSprite(got ? getParam.AfterSprite : getParam.BeforeSprite);
  }
  SetShown(openButton, !isOpen);
  // An item already got does not block opening: the tap then reveals AfterSprite without
  // GetButton.
  SetShown(getParam.GetButton, isOpen && !got);
}

}  // namespace escape
