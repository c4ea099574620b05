// Sound groups for game code: play (never overlapping itself), stop, mute.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/core/engine.h"

namespace engine {

// The engine system game code plays sounds through:
//   if (auto* audio = Engine::Current()->System<AudioManager>()) audio->Play("button");
// An engine without one plays nothing. Owns its back end.
class AudioManager : public EngineSystem {
 public:
  // `backend` must not be null.
  explicit AudioManager(std::unique_ptr<AudioBackend> backend);

  // Stops every playing instance of `group`, then plays it once at full volume with no delay and
  // no pitch change, so a sound never overlaps itself. An empty name does nothing; a name the
  // back end does not know is logged once (per name) and ignored.
  void Play(const std::string& group);
  // Stops every playing instance of `group`; an empty or unknown name does nothing.
  void Stop(const std::string& group);
  // Mutes or unmutes every sound, lasting until the other call. Sounds started while muted are
  // silent.
  void SetMuted(bool muted);
  bool IsMuted() const { return muted_; }

  AudioBackend& Backend() { return *backend_; }
  // Swaps in another back end (the real device once it is open), keeping the mute state.
  // `backend` must not be null.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  void Tick(double deltaTime) override;

 private:
  bool Known(const std::string& group);

  std::unique_ptr<AudioBackend> backend_;
  std::set<std::string> reportedUnknown_;
  bool muted_ = false;
};

// Plays `group` through the current engine's audio manager, if there is one; the shorthand game
// code uses for one-shot sounds.
void PlaySound(const std::string& group);

}  // namespace engine
