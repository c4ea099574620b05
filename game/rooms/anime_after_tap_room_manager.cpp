// A picture that plays an animation each time its hotspot is tapped.
#include "game/rooms/anime_after_tap_room_manager.h"

namespace escape {

namespace {
EventButton::ClickHandler TapHandler(AnimeAfterTapRoomManager* self) {
  return EventButton::ClickHandler::Of<&AnimeAfterTapRoomManager::TapAnime>(self);
}
}  // namespace

void AnimeAfterTapRoomManager::OnEnable() {
  UpdateScreen();
  AddClickHandler(animeButton.Get(), TapHandler(this));
}

void AnimeAfterTapRoomManager::OnDisable() {
  RemoveClickHandler(animeButton.Get(), TapHandler(this));
}

void AnimeAfterTapRoomManager::TapAnime(EventButton* eventButton) {
  PlayHotspotSound(eventButton);
  StartAnimation(animeParam);
}

void AnimeAfterTapRoomManager::UpdateScreen() { ShowSprite(defaultSprite); }

}  // namespace escape
