// The SDL_mixer back end: loads a directory of WAV files, and falls back to silence without a
// device.
#include "engine/backends/sdl/sdl_audio.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/audio/audio_manager.h"
#include "engine/audio/wav_file.h"
#include "engine/core/log.h"
#include "tests/unit/test_support.h"

using namespace engine;

namespace {

// Sets an environment variable for the test's length and puts back what was there.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) saved_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (saved_) {
      setenv(name_.c_str(), saved_->c_str(), 1);
    } else {
      unsetenv(name_.c_str());
    }
  }

 private:
  std::string name_;
  std::optional<std::string> saved_;
};

// SDL_AUDIODRIVER for the test's length.
class AudioDriver : public ScopedEnv {
 public:
  explicit AudioDriver(const char* name) : ScopedEnv("SDL_AUDIODRIVER", name) {}
};

// What reaches the process's standard error while `run` runs, by its file descriptor, so lines
// a C library prints itself are caught as well as the game's log echo.
std::string StandardErrorOf(const std::function<void()>& run) {
  std::fflush(stderr);
  std::FILE* sink = std::tmpfile();
  const int saved = dup(STDERR_FILENO);
  dup2(fileno(sink), STDERR_FILENO);
  run();
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::rewind(sink);
  std::string text;
  for (int c = std::fgetc(sink); c != EOF; c = std::fgetc(sink)) text += static_cast<char>(c);
  std::fclose(sink);
  return text;
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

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

// ALSA on a machine without the card it is told to use (card 99 exists nowhere) prints its own
// lines ("ALSA lib confmisc.c:...: Cannot get card index for 99") unless the game silences it.
TEST_F(SdlAudioTest, AMissingCardIsReportedInTheGamesOneLineAndALSAsOwnLinesStayOut) {
  AudioDriver driver("alsa");
  ScopedEnv device("AUDIODEV", "hw:99");
  std::unique_ptr<AudioBackend> backend;
  Log::SetEcho(true);  // as in the window, where the log goes to standard error
  const std::string printed =
      StandardErrorOf([&] { backend = sdl::CreateMixerBackend(dir.path()); });
  Log::SetEcho(false);
  ASSERT_NE(backend, nullptr);
  EXPECT_TRUE(backend->HasGroup("button"));
  const std::vector<std::string> lines = LinesOf(printed);
  ASSERT_EQ(lines.size(), 1u) << printed;
  EXPECT_NE(lines[0].find("No audio device"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("the game runs silently"), std::string::npos) << lines[0];
}

TEST_F(SdlAudioTest, AMissingDirectoryGivesABackEndThatKnowsNoGroup) {
  AudioDriver driver("dummy");
  auto backend = sdl::CreateMixerBackend(dir.path() / "absent");
  ASSERT_NE(backend, nullptr);
  EXPECT_FALSE(backend->HasGroup("button"));
}

}  // namespace
