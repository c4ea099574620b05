// The SDL_mixer audio back end: plays <group>.wav files from a sound directory.
#include "engine/backends/sdl/sdl_audio.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_loadso.h>
#include <SDL_mixer.h>

#include "engine/audio/synth.h"
#include "engine/core/log.h"

namespace engine::sdl {
namespace {

// SDL_mixer is opened at run time, not linked: it brings some thirty codec libraries whose
// loading would otherwise delay the first frame. The handle stays open for the process.
struct MixerApi {
  const SDL_version* (*Linked_Version)() = nullptr;
  int (*OpenAudio)(int, Uint16, int, int) = nullptr;
  void (*CloseAudio)() = nullptr;
  int (*AllocateChannels)(int) = nullptr;
  Mix_Chunk* (*LoadWAV_RW)(SDL_RWops*, int) = nullptr;
  void (*FreeChunk)(Mix_Chunk*) = nullptr;
  int (*HaltChannel)(int) = nullptr;
  int (*PlayChannelTimed)(int, Mix_Chunk*, int, int) = nullptr;
  int (*Volume)(int, int) = nullptr;
};

template <class F>
bool Resolve(void* library, const char* name, F& out) {
  out = reinterpret_cast<F>(SDL_LoadFunction(library, name));
  return out != nullptr;
}

#ifdef __EMSCRIPTEN__
// The browser build links SDL_mixer (WAV only): nothing to open, and nothing delays the page.
const MixerApi* Mixer() {
  static const MixerApi linked{&Mix_Linked_Version,   &Mix_OpenAudio,        &Mix_CloseAudio,
                               &Mix_AllocateChannels, &Mix_LoadWAV_RW,       &Mix_FreeChunk,
                               &Mix_HaltChannel,      &Mix_PlayChannelTimed, &Mix_Volume};
  return &linked;
}
#else
// The loaded API, or null (logged once) when the library cannot be opened.
const MixerApi* Mixer() {
  static const MixerApi* api = []() -> const MixerApi* {
    static MixerApi loaded;
    void* library = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
    bool ok = library && Resolve(library, "Mix_Linked_Version", loaded.Linked_Version) &&
              Resolve(library, "Mix_OpenAudio", loaded.OpenAudio) &&
              Resolve(library, "Mix_CloseAudio", loaded.CloseAudio) &&
              Resolve(library, "Mix_AllocateChannels", loaded.AllocateChannels) &&
              Resolve(library, "Mix_LoadWAV_RW", loaded.LoadWAV_RW) &&
              Resolve(library, "Mix_FreeChunk", loaded.FreeChunk) &&
              Resolve(library, "Mix_HaltChannel", loaded.HaltChannel) &&
              Resolve(library, "Mix_PlayChannelTimed", loaded.PlayChannelTimed) &&
              Resolve(library, "Mix_Volume", loaded.Volume);
    if (!ok) {
      Log::Debug(std::string("SDL_mixer could not be opened (") + SDL_GetError() +
                 "): the game runs silently");
      return nullptr;
    }
    return &loaded;
  }();
  return api;
}
#endif

// ALSA writes its own lines to standard error when it finds no card ("ALSA lib confmisc.c:855:
// (parse_card) cannot find card '0'" and several more); the game says it in one line of its own.
// Its handler is process-wide, and SDL opens libasound.so.2 itself, so opening it here reaches
// the same library. The handle stays open, so the handler stays set. Machines without ALSA are
// left alone.
void DropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsa() {
  static const bool silenced = [] {
    void* alsa = SDL_LoadObject("libasound.so.2");
    if (!alsa) return false;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    auto set = reinterpret_cast<SetHandler>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler"));
    if (!set) return false;
    set(&DropAlsaMessage);
    return true;
  }();
  (void)silenced;
}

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
  explicit MixerBackend(const MixerApi& mix) : mix_(mix) {}
  MixerBackend(const MixerBackend&) = delete;
  MixerBackend& operator=(const MixerBackend&) = delete;
  ~MixerBackend() override {
    mix_.HaltChannel(-1);
    for (auto& [group, sound] : sounds_) mix_.FreeChunk(sound.chunk);
    mix_.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Load(const std::filesystem::path& dir, const std::vector<std::string>& groups) {
    mix_.AllocateChannels(static_cast<int>(groups.size()));
    int channel = 0;
    for (const std::string& group : groups) {
      const std::string file = (dir / (group + ".wav")).string();
      Mix_Chunk* chunk = mix_.LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
      if (!chunk) {
        Log::Error("Sound " + file + " could not be loaded: " + SDL_GetError());
        continue;
      }
      sounds_[group] = {chunk, channel++};
    }
  }

  bool HasGroup(const std::string& group) const override { return sounds_.contains(group); }

  void Play(const std::string& group) override {
    auto it = sounds_.find(group);
    if (it == sounds_.end()) return;
    mix_.Volume(it->second.channel, muted_ ? 0 : MIX_MAX_VOLUME);
    mix_.PlayChannelTimed(it->second.channel, it->second.chunk, 0, -1);
  }

  void Stop(const std::string& group) override {
    if (auto it = sounds_.find(group); it != sounds_.end()) mix_.HaltChannel(it->second.channel);
  }

  void SetMuted(bool muted) override {
    muted_ = muted;
    mix_.Volume(-1, muted ? 0 : MIX_MAX_VOLUME);
  }

 private:
  const MixerApi& mix_;
  struct Sound {
    Mix_Chunk* chunk = nullptr;  // owned; freed with the back end
    int channel = 0;
  };
  std::map<std::string, Sound> sounds_;
  bool muted_ = false;
};

}  // namespace

std::string MixerVersion() {
  const MixerApi* mix = Mixer();
  if (!mix) return "not available";
  const SDL_version* v = mix->Linked_Version();
  return std::to_string(v->major) + "." + std::to_string(v->minor) + "." + std::to_string(v->patch);
}

std::unique_ptr<AudioBackend> CreateMixerBackend(const std::filesystem::path& soundDir) {
  const std::vector<std::string> groups = GroupsIn(soundDir);
  const MixerApi* mix = Mixer();
  if (!mix) return std::make_unique<SilentBackend>(groups);
  SilenceAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Debug(std::string("No audio device (") + SDL_GetError() + "): the game runs silently");
    return std::make_unique<SilentBackend>(groups);
  }
  // The synthesiser writes mono at this rate, so the mixer never has to resample.
  if (mix->OpenAudio(kSoundSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::Debug(std::string("No audio device (") + SDL_GetError() + "): the game runs silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentBackend>(groups);
  }
  auto mixer = std::make_unique<MixerBackend>(*mix);
  mixer->Load(soundDir, groups);
  return mixer;
}

}  // namespace engine::sdl
