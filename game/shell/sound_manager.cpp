// Plays a named sound group.
#include "game/shell/sound_manager.h"

namespace escape {

void SoundManager::Play(const std::string& soundType) {
  if (soundType.empty()) return;
  // Wired to the audio manager once the engine has one.
}

}  // namespace escape
