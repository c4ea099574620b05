// A hotspot that plays an animation and then takes the player to another view.
#include "game/rooms/move_after_anime_room_manager.h"

#include "game/rooms/room.h"

namespace escape {

namespace {
// Chains a tap to a change of view: Move starts the animation, OnAnimeStart hides the hotspot and
// OnAnimeEnd leaves for destinationRoom. Enabling the view calls UpdateScreen, which brings the
// hotspot back.
EventButton::ClickHandler MoveHandler(MoveAfterAnimeRoomManager* self) {
  return EventButton::ClickHandler::Of<&MoveAfterAnimeRoomManager::Move>(self);
}
}  // namespace

void MoveAfterAnimeRoomManager::OnEnable() {
  AddClickHandler(moveButton.Get(), MoveHandler(this));
  UpdateScreen();
}

void MoveAfterAnimeRoomManager::OnDisable() {
  RemoveClickHandler(moveButton.Get(), MoveHandler(this));
}

void MoveAfterAnimeRoomManager::Move(EventButton* eventButton) {
  PlayHotspotSound(eventButton);
  StartAnimation(animeParam);
}

// With the hotspot hidden, a second tap cannot start the animation again while it plays.
void MoveAfterAnimeRoomManager::OnAnimeStart() { SetShown(moveButton, false); }

void MoveAfterAnimeRoomManager::OnAnimeEnd() { MoveTo(destinationRoom); }

// Reads no progress, so the view looks the same on every visit.
void MoveAfterAnimeRoomManager::UpdateScreen() {
  ShowSprite(defaultImage);
  SetShown(moveButton, true);
}

}  // namespace escape
