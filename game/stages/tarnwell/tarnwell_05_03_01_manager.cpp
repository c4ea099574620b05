// View 5-3-1, the stove's firebox: light the logs, then melt the candle stub on the iron pan.
#include "game/stages/tarnwell/tarnwell_05_03_01_manager.h"

#include "game/sound/sound_manager.h"

namespace escape {

void Tarnwell_05_03_01_Manager::UpdateScreen() {
  UseAfterUseManager::UpdateScreen();
  if (!WasItemUsed(useParam1) || animeList.empty()) return;
  // A refresh while a loop runs replaces it, so two loops never fight over the picture.
  StopRoutine(loopRoutine);
  loopRoutine = StartRoutine(animeEndless());
}

void Tarnwell_05_03_01_Manager::UseItem2(EventButton* eventButton) {
  StopRoutine(loopRoutine);
  UseAfterUseManager::UseItem2(eventButton);
}

void Tarnwell_05_03_01_Manager::OnDisable() {
  UseAfterUseManager::OnDisable();
  StopRoutine(loopRoutine);
}

engine::Routine Tarnwell_05_03_01_Manager::animeEndless() {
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
