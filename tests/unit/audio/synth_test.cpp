// Sound recipes and the synthesiser: every shipped sound's length, peak and character; bad
// recipes named by file and field; WAV files round-trip.
#include "engine/audio/synth.h"

#include <cmath>
#include <fstream>
#include <map>
#include <optional>

#include <gtest/gtest.h>

#include "engine/audio/sound_recipe.h"
#include "engine/audio/wav_file.h"
#include "tests/unit/test_support.h"

using namespace engine;

namespace {

// Loads sound recipes, renders them to samples and checks the result by length, peak, last sample
// and zero crossings, a measure of pitch. The shipped recipes are found by listing their folder,
// so a new recipe file gets the general checks without a change here. Parsing is tested apart, on
// JSON written in the tests, for start times, length lookups and the wording of errors. The WAV
// code is tested both through a real file and on bytes in memory.
const std::filesystem::path kRecipeDir = std::filesystem::path(ESCAPE_CONTENT_DIR) / "sounds";

// A recipe that fails to load marks the test as failed but still returns an empty recipe, so the
// caller runs on and must cope with having no tones.
SoundRecipe Shipped(const std::string& group) {
  RecipeResult r = LoadSoundRecipe(kRecipeDir / (group + ".json"));
  for (const auto& e : r.errors) ADD_FAILURE() << e;
  return r.recipe.value_or(SoundRecipe{});
}

// Zero crossings per second in [from, to) seconds: twice the pitch for a clean tone.
double CrossingRate(const std::vector<float>& s, double from, double to) {
  // The upper end is cut to the sample count, so a window past the end reads nothing out of range,
  // yet the division still uses the full window. A clean 400 Hz tone over 0.1 s crosses about 80
  // times, giving 800.
  const size_t a = static_cast<size_t>(from * kSoundSampleRate);
  const size_t b = std::min(s.size(), static_cast<size_t>(to * kSoundSampleRate));
  int crossings = 0;
  for (size_t i = a + 1; i < b; ++i) {
    // Zero counts as positive, so silence adds no crossings, and -0.1, 0, 0.1 adds one, not two.
    if ((s[i - 1] < 0) != (s[i] < 0)) ++crossings;
  }
  return crossings / (to - from);
}

std::vector<std::string> ShippedGroups() {
  std::vector<std::string> groups;
  for (const auto& entry : std::filesystem::directory_iterator(kRecipeDir)) {
    if (entry.path().extension() == ".json") groups.push_back(entry.path().stem().string());
  }
  // Directory order is unspecified; sorting keeps the recipes' indexes in the parametrised test
  // names stable from run to run.
  std::sort(groups.begin(), groups.end());
  return groups;
}

class ShippedSoundTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedSoundTest, HasItsLengthItsPeakAndEndsInSilence) {
  const SoundRecipe recipe = Shipped(GetParam());
  ASSERT_FALSE(recipe.tones.empty());
  testing_support::TempDir dir;
  const auto path = dir.path() / "sound.wav";
  std::string error;
  ASSERT_TRUE(WriteWavFile(path, Synthesize(recipe), kSoundSampleRate, error)) << error;

  std::optional<WavData> wav = ReadWavFile(path);
  ASSERT_TRUE(wav.has_value());
  EXPECT_EQ(wav->sampleRate, kSoundSampleRate);
  EXPECT_NEAR(wav->samples.size() / double(kSoundSampleRate), recipe.Length(),
              1.0 / kSoundSampleRate);
  EXPECT_LE(recipe.Length(), 1.5) << "sounds are short";
  // The slack is one step of a signed 16-bit sample, about 0.00003 of full scale.
  EXPECT_NEAR(Peak(wav->samples), recipe.volume, 1.0 / 32767);
  EXPECT_LT(std::fabs(wav->samples.back()), 0.01) << "a sound must not end in a click";
}

INSTANTIATE_TEST_SUITE_P(Recipes, ShippedSoundTest, ::testing::ValuesIn(ShippedGroups()));

TEST(SoundRecipes, EveryNamedGroupHasARecipe) {
  const std::vector<std::string> shipped = ShippedGroups();
  // A deleted recipe file would just drop out of the parametrised test, so the expected names are
  // spelled out here. Extra recipes in the folder are allowed.
  for (const char* group : {"button", "cancel", "correct", "incorrect", "input", "item", "put",
                            "sickle", "switch", "fire", "door", "click", "pickup", "paper",
                            "drawer", "water", "chime", "knock", "unlock"}) {
    EXPECT_TRUE(std::find(shipped.begin(), shipped.end(), group) != shipped.end()) << group;
  }
}

TEST(SoundCharacter, ClicksAreShortAndSoft) {
  for (const char* group : {"button", "cancel", "input", "item", "click"}) {
    const SoundRecipe recipe = Shipped(group);
    EXPECT_LE(recipe.Length(), 0.1) << group;
    EXPECT_LE(recipe.volume, 0.35) << group;
  }
}

TEST(SoundCharacter, CorrectIsABrightRisingChime) {
  const std::vector<float> s = Synthesize(Shipped("correct"));
  const double first = CrossingRate(s, 0.0, 0.08);
  const double last = CrossingRate(s, 0.65, 0.8);
  // Crossings come twice per cycle, so this asks for more than 800 Hz. The next check compares two
  // rates, where the factor cancels: a start at 900 Hz needs an end above 1350 Hz.
  EXPECT_GT(first, 2 * 800.0) << "starts high";
  EXPECT_GT(last, first * 1.5) << "ends higher than it starts";
}

TEST(SoundCharacter, IncorrectIsALowShortBuzz) {
  const SoundRecipe recipe = Shipped("incorrect");
  EXPECT_LE(recipe.Length(), 0.5);
  const std::vector<float> s = Synthesize(recipe);
  // Under 300 Hz on average: fewer than 72 crossings in the 0.12 s window.
  EXPECT_LT(CrossingRate(s, 0.01, 0.13), 2 * 300.0);
}

TEST(Synth, IsDeterministicWithNoise) {
  const SoundRecipe recipe = Shipped("fire");
  // Two separate calls must give the same bytes, so noise may not depend on state left over from
  // an earlier call.
  EXPECT_EQ(EncodeWav(Synthesize(recipe), kSoundSampleRate),
            EncodeWav(Synthesize(recipe), kSoundSampleRate));
}

TEST(Synth, TonesPlayInSequenceWhenNoStartIsGiven) {
  RecipeResult r = ParseSoundRecipe(
      R"({"tones": [{"length": 0.1, "pitch": 200}, {"length": 0.2, "pitch": 400}]})", "seq.json");
  ASSERT_TRUE(r.recipe) << r.errors.front();
  // The second tone starts where the first ends, at 0 + 0.1, and the sound ends at 0.1 + 0.2. That
  // sum is not exactly 0.3 in binary, hence a comparison that allows a few units of rounding.
  EXPECT_DOUBLE_EQ(r.recipe->tones[1].start, 0.1);
  EXPECT_DOUBLE_EQ(r.recipe->Length(), 0.3);
}

// One group's length read alone is that group's entry of the whole folder's map, in a folder
// that also holds a broken recipe, a file that is no recipe and a folder named like one.
TEST(SoundRecipes, OneGroupsLengthIsItsEntryOfTheFoldersMap) {
  testing_support::TempDir dir;
  std::ofstream(dir.path() / "beep.json") << R"({"tones": [{"length": 0.2}, {"length": 0.1}]})";
  // Only the last extension is cut off, so the group is a.b, and its length counts the silence
  // before the tone: 0.5 + 0.25 = 0.75.
  std::ofstream(dir.path() / "a.b.json") << R"({"tones": [{"start": 0.5, "length": 0.25}]})";
  std::ofstream(dir.path() / "broken.json") << R"({"tones": [{"length": 9}]})";
  std::ofstream(dir.path() / "notes.txt") << R"({"tones": [{"length": 0.1}]})";
  std::filesystem::create_directory(dir.path() / "folder.json");
  const std::map<std::string, double> lengths = SoundLengthsFromRecipes(dir.path());
  ASSERT_EQ(lengths.size(), 2u);
  EXPECT_DOUBLE_EQ(lengths.at("a.b"), 0.75);
  EXPECT_DOUBLE_EQ(lengths.at("beep"), 0.3);
  // Two of these names are in the map; the other ten must give nothing, including those that would
  // point outside the folder or into a subfolder if pasted into a path.
  for (const char* group : {"beep", "a.b", "broken", "notes", "notes.txt", "folder", "beep.json",
                            "", ".", "missing", "../beep", "sub/beep"}) {
    const auto it = lengths.find(group);
    EXPECT_EQ(SoundLengthFromRecipe(dir.path(), group),
              it == lengths.end() ? std::nullopt : std::optional<double>(it->second))
        << "'" << group << "'";
  }
  for (const std::string& group : ShippedGroups()) {
    EXPECT_EQ(SoundLengthFromRecipe(kRecipeDir, group),
              std::optional<double>(SoundLengthsFromRecipes(kRecipeDir).at(group)))
        << group;
  }
}

struct BadRecipe {
  const char* json;
  const char* message;  // must appear in the errors
};

class BadRecipeTest : public ::testing::TestWithParam<BadRecipe> {};

TEST_P(BadRecipeTest, IsRefusedWithFileAndField) {
  // The file name is fixed here, so a case whose message starts with it checks the file as well as
  // the field.
  RecipeResult r = ParseSoundRecipe(GetParam().json, "sounds/bad.json");
  EXPECT_FALSE(r.recipe.has_value());
  std::string all;
  for (const auto& e : r.errors) all += e + "\n";
  EXPECT_NE(all.find(GetParam().message), std::string::npos) << all;
}

// Tones are counted from 0 in the messages. The case with attack and release needs 0.08 + 0.05 =
// 0.13 s in a 0.1 s tone, and the last one plays two 3 s tones in sequence, 6 s against the limit
// of 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadRecipeTest,
    ::testing::Values(
        BadRecipe{"{", "sounds/bad.json: not valid JSON"},
        BadRecipe{"[1]", "sounds/bad.json: the recipe must be a JSON object"},
        BadRecipe{R"({})", "sounds/bad.json: tones: must list at least one tone"},
        BadRecipe{R"({"tones": []})", "sounds/bad.json: tones: must list at least one tone"},
        BadRecipe{R"({"tones": {}})", "sounds/bad.json: tones: must be a list"},
        BadRecipe{R"({"tones": [{}]})", "sounds/bad.json: tones[0].length: is required"},
        BadRecipe{R"({"tones": [{"length": 0.1, "pich": 300}]})", "tones[0].pich: unknown field"},
        BadRecipe{R"({"tones": [{"length": 0.1, "wave": "sqare"}]})",
                  "tones[0].wave: must be one of"},
        BadRecipe{R"({"tones": [{"length": 0.1, "pitch": "high"}]})",
                  "tones[0].pitch: must be a number"},
        BadRecipe{R"({"tones": [{"length": 0.1}, {"length": 0.1, "pitchEnd": 5}]})",
                  "tones[1].pitchEnd: must be between 20 and 20000"},
        BadRecipe{R"({"volume": 1.5, "tones": [{"length": 0.1}]})",
                  "sounds/bad.json: volume: must be between"},
        BadRecipe{R"({"tones": [{"length": 0.1, "partials": []}]})",
                  "tones[0].partials: must hold at least one"},
        BadRecipe{R"({"tones": [{"length": 0.1, "partials": [{"ratio": 0}]}]})",
                  "tones[0].partials[0].ratio: must be between"},
        BadRecipe{R"({"tones": [{"length": 0.1, "lowpass": 5}]})",
                  "tones[0].lowpass: must be 0 (off)"},
        BadRecipe{R"({"tones": [{"length": 0.1, "envelope": {"attack": 0.08, "release": 0.05}}]})",
                  "tones[0].envelope: attack + release must fit"},
        BadRecipe{R"({"envelope": {"sustain": 2}, "tones": [{"length": 0.1}]})",
                  "envelope.sustain: must be between"},
        BadRecipe{R"({"tones": [{"length": 3}, {"length": 3}]})",
                  "tones: the sound lasts longer than 5 seconds"}));

TEST(WavFile, RejectsWhatItDidNotWrite) {
  std::vector<uint8_t> good = EncodeWav({0.5f, -0.5f}, 8000);
  // Shows that the untouched bytes decode, so the refusals below come from the changes made to
  // them.
  ASSERT_TRUE(DecodeWav(good).has_value());
  EXPECT_FALSE(DecodeWav({}).has_value());
  std::vector<uint8_t> truncated(good.begin(), good.begin() + 30);
  EXPECT_FALSE(DecodeWav(truncated).has_value());
  std::vector<uint8_t> stereo = good;
  stereo[22] = 2;  // channel count
  EXPECT_FALSE(DecodeWav(stereo).has_value());
}

}  // namespace
