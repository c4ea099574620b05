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

// Drives the audio manager against a back end that records events instead of making sound, then
// reads the record. The fixture moves the back end into the manager, which is added to the engine
// as a system, and keeps a plain pointer for looking at it. Engine time moves the recorded sounds
// towards their end. A derived fixture swaps in back ends that know only the shipped groups, and
// the last tests use a recorder or manager without the fixture.
class AudioManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    std::unique_ptr<RecordingAudioBackend> backend = MakeBackend();
    // Taken before the move below; the manager owns the back end from then on, so this pointer is
    // valid only as long as the manager keeps it.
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

// The manager sends a Stop ahead of each Play, even the first one when nothing is playing yet, so
// the record holds four events for two calls.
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

// Sounds started while muted still reach the back end and are recorded, only marked as not
// audible. The five seconds in between show that mute does not run out with time.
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

// Knows the shipped groups only, each ending after its recipe's length: from the map of every
// recipe, or looked up a recipe at a time (how a headless game run knows them).
class ShippedGroupsAudioTest : public AudioManagerTest, public ::testing::WithParamInterface<bool> {
 protected:
  // Called from SetUp rather than a constructor, so the virtual call reaches this override and
  // kRecipeDir is already set.
  std::unique_ptr<RecordingAudioBackend> MakeBackend() override {
    if (!GetParam())
      return std::make_unique<RecordingAudioBackend>(SoundLengthsFromRecipes(kRecipeDir));
    // The lambda holds its own copy of the path: kRecipeDir is destroyed before the base fixture's
    // engine, which owns the back end.
    return std::make_unique<RecordingAudioBackend>(
        [dir = kRecipeDir](const std::string& group) { return SoundLengthFromRecipe(dir, group); });
  }
  const std::filesystem::path kRecipeDir = std::filesystem::path(ESCAPE_CONTENT_DIR) / "sounds";
};

INSTANTIATE_TEST_SUITE_P(Lengths, ShippedGroupsAudioTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "LookedUpPerGroup" : "FromTheWholeFolder";
                         });

// Three calls name the unknown group but one log line appears, and the known group played
// afterwards still works.
TEST_P(ShippedGroupsAudioTest, AnUnknownGroupIsLoggedOnceAndIgnored) {
  audio->Play("trumpet");
  audio->Play("trumpet");
  audio->Stop("trumpet");
  audio->Play("button");
  EXPECT_EQ(Log::Count("Unknown sound group 'trumpet'"), 1u);
  EXPECT_EQ(recorder->Played(), std::vector<std::string>{"button"});
}

TEST_P(ShippedGroupsAudioTest, ASoundEndsAfterItsRecipesLength) {
  const auto lengths = SoundLengthsFromRecipes(kRecipeDir);
  ASSERT_TRUE(lengths.contains("correct"));
  const double length = lengths.at("correct");
  audio->Play("correct");
  // Stops 0.05 s short of the end, and the next step of 0.1 s lands 0.05 s past it. The margins
  // keep the test clear of rounding and frame steps.
  fx.Seconds(length - 0.05);
  EXPECT_TRUE(recorder->IsPlaying("correct"));
  fx.Seconds(0.1);
  EXPECT_FALSE(recorder->IsPlaying("correct"));
}

TEST(RecordingLookupTest, EachGroupIsLookedUpOnceWhenFirstNamed) {
  std::vector<std::string> lookups;
  // An empty optional means the group is unknown; a number is its length in seconds.
  RecordingAudioBackend recorder([&lookups](const std::string& group) -> std::optional<double> {
    lookups.push_back(group);
    if (group == "beep") return 0.5;
    return std::nullopt;
  });
  EXPECT_TRUE(lookups.empty());
  EXPECT_FALSE(recorder.HasGroup("trumpet"));
  EXPECT_TRUE(recorder.HasGroup("beep"));
  recorder.Play("beep");
  EXPECT_FALSE(recorder.HasGroup("trumpet"));
  recorder.Play("beep");
  recorder.Advance(0.49);
  // Two instances, because Play on the back end does not stop the earlier one; restarting a group
  // is the manager's work.
  EXPECT_EQ(recorder.PlayingCount("beep"), 2);
  // 0.49 + 0.02 = 0.51 s, just past the length of 0.5 s, so both instances have ended.
  recorder.Advance(0.02);
  EXPECT_FALSE(recorder.IsPlaying("beep"));
  // trumpet was asked for twice and looked up once: a negative answer is remembered as well.
  EXPECT_EQ(lookups, (std::vector<std::string>{"trumpet", "beep"}));
}

// The free function is given no manager and must find the one in the fixture's engine.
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
  // Muted sounds count as playing; muting affects whether they are heard, not whether they run.
  EXPECT_EQ(raw->PlayingCount("button"), 1);
  // A null back end is refused with an exception.
  EXPECT_THROW(audio.SetBackend(nullptr), std::invalid_argument);
}
