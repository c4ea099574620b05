// The SDL_mixer audio back end: plays <group>.wav files from a sound directory.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"

namespace engine::sdl {

// Opens the audio device and loads every <group>.wav in `soundDir`, one mixer channel per
// group (a group therefore never overlaps itself, whatever the caller does). When no device can
// be opened (CI, no sound card) it returns a silent back end that still knows the group names
// found in `soundDir`, and logs once that the game runs silently; the sound system's own lines
// about the missing card (ALSA's) are kept off standard error. Never null. Files that fail to
// load are logged and left out. Closing the device happens when the back end is destroyed.
// SDL_mixer itself is opened at the first call rather than linked, so its codec libraries do not
// delay start-up; when it cannot be opened the back end is silent too. The browser build links a
// mixer with the WAV loader alone.
std::unique_ptr<AudioBackend> CreateMixerBackend(const std::filesystem::path& soundDir);

// "2.6.2", or "not available".
std::string MixerVersion();

}  // namespace engine::sdl
