// A picture that loops an animation for as long as its view is shown.
#include "game/rooms/anime_room_manager.h"

#include "game/sound/sound_manager.h"

namespace escape {

void AnimeRoomManager::OnEnable() {
  ShowSprite(defaultSprite);
  loop_ = StartRoutine(animeEndless());
}

void AnimeRoomManager::OnDisable() {
  StopRoutine(loop_);
  loop_ = {};
}

engine::Routine AnimeRoomManager::animeEndless() {
  if (animeList.empty()) co_return;
  for (;;) {
    for (const AnimeParameter& frame : animeList) {
      ShowSprite(frame.AnimeSprite);
      if (!frame.Sound.empty()) SoundManager::Play(frame.Sound);
      // Every wait resumes on a later frame, so even zero-length frames cannot spin.
      co_await engine::WaitForSeconds{frame.Duration};
    }
  }
}

}  // namespace escape
