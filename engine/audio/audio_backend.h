// The device side of sound: what the audio manager asks of a back end (mixer, recorder, silence).
#pragma once

#include <string>

namespace engine {

// A back end plays named sound groups. It never blocks and never fails loudly: a group it
// cannot play is simply not played. Called on the main thread only.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Whether `group` names a sound this back end has (a loaded file, a recorded name).
  virtual bool HasGroup(const std::string& group) const = 0;
  // Starts one more instance of `group` at full volume (silent while muted). Overlapping
  // instances are the caller's business; the audio manager stops the group first.
  virtual void Play(const std::string& group) = 0;
  // Stops every playing instance of `group`; nothing when none plays.
  virtual void Stop(const std::string& group) = 0;
  // Muting silences every sound, playing or started later, until unmuted. Playing sounds keep
  // running while muted, so an unmute mid-sound makes the rest of it heard.
  virtual void SetMuted(bool muted) = 0;
  // Frame time passing; back ends that keep their own clock (the recorder) use it.
  virtual void Advance(double /*seconds*/) {}
};

}  // namespace engine
