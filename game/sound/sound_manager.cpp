// Plays a named sound group.
#include "game/sound/sound_manager.h"

#include "engine/audio/audio_manager.h"

namespace escape {

void SoundManager::Play(const std::string& soundType) {
  if (soundType.empty()) return;
  // AudioManager::Play stops the group's playing instances first, so a sound never overlaps.
  engine::PlaySound(soundType);
}

}  // namespace escape
