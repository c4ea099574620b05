// Plays a named sound group through the engine's audio manager.
#pragma once

#include <string>

namespace escape {

class SoundManager {
 public:
  SoundManager() = delete;

  // Stops every playing instance of the group, then plays it once at full volume, so a sound never
  // overlaps itself. An empty name, or an engine without audio, plays nothing.
  static void Play(const std::string& soundType);
};

}  // namespace escape
