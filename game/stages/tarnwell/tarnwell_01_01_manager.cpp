// View 1-1, the grandfather clock: hang the pendulum, then it swings for as long as one looks.
#include "game/stages/tarnwell/tarnwell_01_01_manager.h"

#include "game/sound/sound_manager.h"

namespace escape {

void Tarnwell_01_01_Manager::UpdateScreen() {
  UseRoomManager::UpdateScreen();
  if (!WasItemUsed(useParam) || animeList.empty()) return;
  // A refresh while the loop runs restarts it rather than running a second one.
  StopRoutine(loop_);
  loop_ = StartRoutine(animeEndless());
}

void Tarnwell_01_01_Manager::OnDisable() {
  UseRoomManager::OnDisable();
  StopRoutine(loop_);
  loop_ = {};
}

engine::Routine Tarnwell_01_01_Manager::animeEndless() {
  for (;;) {
    for (const AnimeParameter& frame : animeList) {
      ShowSprite(frame.AnimeSprite);
      if (!frame.Sound.empty()) SoundManager::Play(frame.Sound);
      // Each wait resumes on a later frame, so zero-length frames cannot spin.
      co_await engine::WaitForSeconds{frame.Duration};
    }
  }
}

}  // namespace escape
