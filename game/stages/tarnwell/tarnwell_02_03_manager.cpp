// View 2-3, the little door: its lock first, then the door swings open into the workshop.
#include "game/stages/tarnwell/tarnwell_02_03_manager.h"

#include "game/progress/data_manager.h"
#include "game/rooms/room.h"

namespace escape {

namespace {
constexpr LogicFlags kDoorUnlocked = LogicFlags::LogicFlag003;
// Built in one place so that OnEnable and OnDisable name the same method and object.
EventButton::ClickHandler TapAnimeHandler(Tarnwell_02_03_Manager* self) {
  return EventButton::ClickHandler::Of<&Tarnwell_02_03_Manager::TapAnime>(self);
}
}  // namespace

void Tarnwell_02_03_Manager::OnEnable() {
  BaseRoomManager::OnEnable();
  AddClickHandler(animeButton.Get(), TapAnimeHandler(this));
}

void Tarnwell_02_03_Manager::OnDisable() {
  RemoveClickHandler(animeButton.Get(), TapAnimeHandler(this));
}

void Tarnwell_02_03_Manager::TapAnime(EventButton* eventButton) {
  // The sound goes first because StartAnimation with an empty list reaches OnAnimeEnd, and so
  // leaves the room, before it returns.
  PlayHotspotSound(eventButton);
  StartAnimation(animeParam);
}

void Tarnwell_02_03_Manager::OnAnimeEnd() { MoveTo(destinationRoom); }

void Tarnwell_02_03_Manager::UpdateScreen() {
  ShowSprite(defaultSprite);
  // This view only reads the flag. The two hotspots are exact opposites, so the animation cannot
  // be tapped before the lock is solved.
  const bool unlocked = DataManager::Instance()->IsClearFlag(kDoorUnlocked);
  SetShown(zoomLogic, !unlocked);
  SetShown(animeButton, unlocked);
}

}  // namespace escape
