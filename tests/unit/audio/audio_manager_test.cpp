// Sound groups: play restarts a group, stop, mute until unmute, unknown and empty names.
#include "engine/audio/audio_manager.h"

#include <gtest/gtest.h>

#include "engine/audio/recording_audio_backend.h"
#include "engine/audio/sound_recipe.h"
#include "engine/core/log.h"
#include "tests/unit/test_support.h"

using namespace engine;
using Kind = AudioEvent::Kind;
using testing_support::EngineFixture;

namespace {

class AudioManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    std::unique_ptr<RecordingAudioBackend> backend = MakeBackend();
    recorder = backend.get();
    audio = &fx.engine->AddSystem(std::make_unique<AudioManager>(std::move(backend)));
  }
  // Knows every group; sounds play until stopped.
  virtual std::unique_ptr<RecordingAudioBackend> MakeBackend() {
    return std::make_unique<RecordingAudioBackend>();
  }
  EngineFixture fx;
  RecordingAudioBackend* recorder = nullptr;
  AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, PlayingAGroupTwiceLeavesOneInstancePlaying) {
  audio->Play("button");
  audio->Play("button");
  EXPECT_EQ(recorder->PlayingCount("button"), 1);
  EXPECT_EQ(recorder->Events(), (std::vector<AudioEvent>{{Kind::Stop, "button"},
                                                         {Kind::Play, "button"},
                                                         {Kind::Stop, "button"},
                                                         {Kind::Play, "button"}}));
}

TEST_F(AudioManagerTest, PlayRestartsOnlyItsOwnGroup) {
  audio->Play("button");
  audio->Play("cancel");
  audio->Play("button");
  EXPECT_EQ(recorder->PlayingCount("button"), 1);
  EXPECT_EQ(recorder->PlayingCount("cancel"), 1);
  audio->Stop("cancel");
  EXPECT_FALSE(recorder->IsPlaying("cancel"));
  EXPECT_TRUE(recorder->IsPlaying("button"));
}

TEST_F(AudioManagerTest, AnEmptyNameIsSilence) {
  audio->Play("");
  audio->Stop("");
  EXPECT_TRUE(recorder->Events().empty());
}

TEST_F(AudioManagerTest, MuteLastsUntilUnmuteAndSilencesSoundsStartedMeanwhile) {
  audio->SetMuted(true);
  EXPECT_TRUE(audio->IsMuted());
  audio->Play("correct");
  fx.Seconds(5);
  audio->Play("item");
  EXPECT_TRUE(audio->IsMuted());
  audio->SetMuted(false);
  audio->Play("item");

  std::vector<std::pair<std::string, bool>> plays;
  for (const AudioEvent& e : recorder->Events()) {
    if (e.kind == Kind::Play) plays.emplace_back(e.group, e.audible);
  }
  EXPECT_EQ(plays, (std::vector<std::pair<std::string, bool>>{
                       {"correct", false}, {"item", false}, {"item", true}}));
  EXPECT_FALSE(recorder->Muted());
}

// Knows the shipped groups only, each ending after its recipe's length.
class ShippedGroupsAudioTest : public AudioManagerTest {
 protected:
  std::unique_ptr<RecordingAudioBackend> MakeBackend() override {
    return std::make_unique<RecordingAudioBackend>(SoundLengthsFromRecipes(kRecipeDir));
  }
  const std::filesystem::path kRecipeDir = std::filesystem::path(ESCAPE_CONTENT_DIR) / "sounds";
};

TEST_F(ShippedGroupsAudioTest, AnUnknownGroupIsLoggedOnceAndIgnored) {
  audio->Play("trumpet");
  audio->Play("trumpet");
  audio->Stop("trumpet");
  audio->Play("button");
  EXPECT_EQ(Log::Count("Unknown sound group 'trumpet'"), 1u);
  EXPECT_EQ(recorder->Played(), std::vector<std::string>{"button"});
}

TEST_F(ShippedGroupsAudioTest, ASoundEndsAfterItsRecipesLength) {
  const auto lengths = SoundLengthsFromRecipes(kRecipeDir);
  ASSERT_TRUE(lengths.contains("correct"));
  const double length = lengths.at("correct");
  audio->Play("correct");
  fx.Seconds(length - 0.05);
  EXPECT_TRUE(recorder->IsPlaying("correct"));
  fx.Seconds(0.1);
  EXPECT_FALSE(recorder->IsPlaying("correct"));
}

TEST_F(AudioManagerTest, PlaySoundGoesThroughTheCurrentEnginesManager) {
  PlaySound("switch");
  EXPECT_EQ(recorder->Played(), std::vector<std::string>{"switch"});
}

TEST(PlaySoundWithoutAudio, AnEngineWithoutAnAudioManagerPlaysNothing) {
  EngineFixture fx;
  ASSERT_EQ(fx.engine->System<AudioManager>(), nullptr);
  PlaySound("button");  // must simply do nothing
  SUCCEED();
}

}  // namespace

// The window opens the device after its first frame and swaps it in: the mute state carries over.
TEST(AudioManagerBackendSwapTest, SwappedInBackEndTakesTheMuteState) {
  AudioManager audio(std::make_unique<RecordingAudioBackend>());
  audio.SetMuted(true);
  auto device = std::make_unique<RecordingAudioBackend>();
  RecordingAudioBackend* raw = device.get();
  audio.SetBackend(std::move(device));
  EXPECT_TRUE(raw->Muted());
  audio.Play("button");
  EXPECT_EQ(raw->PlayingCount("button"), 1);
  EXPECT_THROW(audio.SetBackend(nullptr), std::invalid_argument);
}
