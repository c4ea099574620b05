// Room behaviours that move the player on or play frames, side by side.
#include "game/rooms/move_behaviours.h"

#include "game/rooms/room.h"
#include "game/sound/sound_manager.h"

namespace escape {

// Runs views that move the player on or play frames. The tap-driven ones pass a frame list to
// StartAnimation and get control back in OnAnimeEnd, where the moving variants call MoveTo instead
// of redrawing. The looping picture drives its own routine, started on activation and stopped on
// deactivation. Click handlers are added in OnEnable and removed in OnDisable, so the two must
// stay paired.
void MoveAfterGetRoomManager::OnAnimeEnd() { MoveTo(destinationRoom); }

void MoveAfterUseRoomManager::OnAnimeEnd() { MoveTo(destinationRoom); }

namespace {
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

// The end of the animation moves away without a redraw, so the hotspot stays hidden until the next
// activation runs UpdateScreen.
void MoveAfterAnimeRoomManager::OnAnimeStart() { SetShown(moveButton, false); }

void MoveAfterAnimeRoomManager::OnAnimeEnd() { MoveTo(destinationRoom); }

void MoveAfterAnimeRoomManager::UpdateScreen() {
  ShowSprite(defaultImage);
  SetShown(moveButton, true);
}

void AnimeRoomManager::OnEnable() {
  ShowSprite(defaultSprite);
  loop_ = StartRoutine(animeEndless());
}

void AnimeRoomManager::OnDisable() {
  StopRoutine(loop_);
  loop_ = {};
}

engine::Routine AnimeRoomManager::animeEndless() {
  // Without frames the outer loop would never reach a co_await and would never give control back.
  if (animeList.empty()) co_return;
  for (;;) {
    // The reference is held across the wait, so animeList must not change while the loop runs. Two
    // frames of 0.7 s repeat about every 1.4 s.
    for (const AnimeParameter& frame : animeList) {
      ShowSprite(frame.AnimeSprite);
      if (!frame.Sound.empty()) SoundManager::Play(frame.Sound);
      // Every wait resumes on a later frame, so even zero-length frames cannot spin.
      co_await engine::WaitForSeconds{frame.Duration};
    }
  }
}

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
