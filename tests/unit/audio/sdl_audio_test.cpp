// The SDL_mixer back end: loads a directory of WAV files, and falls back to silence without a
// device.
#include "engine/backends/sdl/sdl_audio.h"

#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "engine/audio/audio_manager.h"
#include "engine/audio/wav_file.h"
#include "engine/core/log.h"
#include "tests/unit/test_support.h"

using namespace engine;

namespace {

// Sets SDL_AUDIODRIVER for the test's length and puts back what was there.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) saved_ = old;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() {
    if (saved_) {
      setenv("SDL_AUDIODRIVER", saved_->c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }

 private:
  std::optional<std::string> saved_;
};

class SdlAudioTest : public ::testing::Test {
 protected:
  SdlAudioTest() {
    Log::Clear();
    std::string error;
    for (const char* group : {"button", "cancel"}) {
      EXPECT_TRUE(WriteWavFile(dir.path() / (std::string(group) + ".wav"),
                               std::vector<float>(441, 0.25f), 44100, error))
          << error;
    }
  }
  testing_support::TempDir dir;
};

TEST_F(SdlAudioTest, TheDummyDeviceLoadsEveryWavAsAGroup) {
  AudioDriver driver("dummy");
  auto backend = sdl::CreateMixerBackend(dir.path());
  ASSERT_NE(backend, nullptr);
  EXPECT_FALSE(Log::Contains("runs silently"));
  EXPECT_TRUE(backend->HasGroup("button"));
  EXPECT_TRUE(backend->HasGroup("cancel"));
  EXPECT_FALSE(backend->HasGroup("correct"));
  AudioManager audio(std::move(backend));
  audio.Play("button");
  audio.Play("button");
  audio.SetMuted(true);
  audio.Play("cancel");
  audio.Stop("button");
  audio.SetMuted(false);
}

TEST_F(SdlAudioTest, WithoutADeviceTheGameRunsSilentlyAndSaysSoOnce) {
  AudioDriver driver("no-such-driver");
  auto backend = sdl::CreateMixerBackend(dir.path());
  ASSERT_NE(backend, nullptr);
  EXPECT_EQ(Log::Count("the game runs silently"), 1u);
  EXPECT_TRUE(backend->HasGroup("button")) << "names are still known, so typos are still reported";
  EXPECT_FALSE(backend->HasGroup("correct"));
  AudioManager audio(std::move(backend));
  audio.Play("button");
  audio.SetMuted(true);
  EXPECT_EQ(Log::Count("the game runs silently"), 1u);
}

TEST_F(SdlAudioTest, AMissingDirectoryGivesABackEndThatKnowsNoGroup) {
  AudioDriver driver("dummy");
  auto backend = sdl::CreateMixerBackend(dir.path() / "absent");
  ASSERT_NE(backend, nullptr);
  EXPECT_FALSE(backend->HasGroup("button"));
}

}  // namespace
