// View 4-1-1, the flip book on the workbench: each tap turns a page.
#include "game/stages/tarnwell/tarnwell_04_01_01_manager.h"

namespace escape {

namespace {
EventButton::ClickHandler TapAnimeHandler(Tarnwell_04_01_01_Manager* self) {
  return EventButton::ClickHandler::Of<&Tarnwell_04_01_01_Manager::TapAnime>(self);
}
}  // namespace

void Tarnwell_04_01_01_Manager::OnEnable() {
  // Reset before the base call, whose refresh draws the page at currentIndex.
  currentIndex = 0;
  BaseRoomManager::OnEnable();
  AddClickHandler(animeButton.Get(), TapAnimeHandler(this));
}

void Tarnwell_04_01_01_Manager::OnDisable() {
  RemoveClickHandler(animeButton.Get(), TapAnimeHandler(this));
}

void Tarnwell_04_01_01_Manager::TapAnime(EventButton* eventButton) {
  PlayHotspotSound(eventButton);
  ++currentIndex;
  // With three pages the taps give 1, 2, then 0. With none, 1 is already past the end and the
  // index returns to 0.
  if (currentIndex >= static_cast<int>(defaultSprites.size())) currentIndex = 0;
  UpdateScreen();
}

void Tarnwell_04_01_01_Manager::UpdateScreen() {
  // Needed for an empty list, where even index 0 is out of range, and because currentIndex is
  // public.
  if (currentIndex < 0 || currentIndex >= static_cast<int>(defaultSprites.size())) return;
  ShowSprite(defaultSprites[static_cast<size_t>(currentIndex)]);
}

}  // namespace escape
