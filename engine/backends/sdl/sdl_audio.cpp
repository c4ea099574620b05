// The SDL_mixer audio back end: plays <group>.wav files from a sound directory.
#include "engine/backends/sdl/sdl_audio.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/synth.h"
#include "engine/core/log.h"

namespace engine::sdl {
namespace {

// Group names of the .wav files in `dir`, sorted so channel numbers are stable.
std::vector<std::string> GroupsIn(const std::filesystem::path& dir) {
  std::vector<std::string> groups;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (entry.path().extension() == ".wav") groups.push_back(entry.path().stem().string());
  }
  std::sort(groups.begin(), groups.end());
  return groups;
}

// Knows the names, plays nothing: the back end of a machine without sound.
class SilentBackend : public AudioBackend {
 public:
  explicit SilentBackend(const std::vector<std::string>& groups)
      : groups_(groups.begin(), groups.end()) {}
  bool HasGroup(const std::string& group) const override { return groups_.contains(group); }
  void Play(const std::string&) override {}
  void Stop(const std::string&) override {}
  void SetMuted(bool) override {}

 private:
  std::set<std::string> groups_;
};

class MixerBackend : public AudioBackend {
 public:
  MixerBackend() = default;
  MixerBackend(const MixerBackend&) = delete;
  MixerBackend& operator=(const MixerBackend&) = delete;
  ~MixerBackend() override {
    Mix_HaltChannel(-1);
    for (auto& [group, sound] : sounds_) Mix_FreeChunk(sound.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Load(const std::filesystem::path& dir, const std::vector<std::string>& groups) {
    Mix_AllocateChannels(static_cast<int>(groups.size()));
    int channel = 0;
    for (const std::string& group : groups) {
      const std::string file = (dir / (group + ".wav")).string();
      Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
      if (!chunk) {
        Log::Error("Sound " + file + " could not be loaded: " + Mix_GetError());
        continue;
      }
      sounds_[group] = {chunk, channel++};
    }
  }

  bool HasGroup(const std::string& group) const override { return sounds_.contains(group); }

  void Play(const std::string& group) override {
    auto it = sounds_.find(group);
    if (it == sounds_.end()) return;
    Mix_Volume(it->second.channel, muted_ ? 0 : MIX_MAX_VOLUME);
    Mix_PlayChannel(it->second.channel, it->second.chunk, 0);
  }

  void Stop(const std::string& group) override {
    if (auto it = sounds_.find(group); it != sounds_.end()) Mix_HaltChannel(it->second.channel);
  }

  void SetMuted(bool muted) override {
    muted_ = muted;
    Mix_Volume(-1, muted ? 0 : MIX_MAX_VOLUME);
  }

 private:
  struct Sound {
    Mix_Chunk* chunk = nullptr;  // owned; freed with the back end
    int channel = 0;
  };
  std::map<std::string, Sound> sounds_;
  bool muted_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> CreateMixerBackend(const std::filesystem::path& soundDir) {
  const std::vector<std::string> groups = GroupsIn(soundDir);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Debug(std::string("No audio device (") + SDL_GetError() + "): the game runs silently");
    return std::make_unique<SilentBackend>(groups);
  }
  // The synthesiser writes mono at this rate, so the mixer never has to resample.
  if (Mix_OpenAudio(kSoundSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::Debug(std::string("No audio device (") + Mix_GetError() + "): the game runs silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentBackend>(groups);
  }
  auto mixer = std::make_unique<MixerBackend>();
  mixer->Load(soundDir, groups);
  return mixer;
}

}  // namespace engine::sdl
