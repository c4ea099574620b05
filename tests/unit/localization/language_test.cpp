// The scene's language: first-run default, the saved choice, labels, and a change that reloads.
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/ui/text_label.h"
#include "game/localization/escape_text_manager.h"
#include "game/localization/text_manager.h"
#include "game/progress/save_store.h"
#include "game/shell/title_manager.h"
#include "tests/unit/shell/stage_fixture.h"

using escape::TextManager;
using testing_support::StageFixture;

namespace {

// The test stage plus the language component, a localized label and a language dialog.
std::string LocalizedStage(const std::string& saveDataDir = "stage_a") {
  // The base stage is parsed and patched as JSON, so whatever StageScene supplies stays in place
  // and the new objects are only appended.
  nlohmann::json scene = nlohmann::json::parse(StageFixture::StageScene(saveDataDir));
  scene["objects"].push_back(nlohmann::json::parse(R"(
    {"name": "TextManager", "tag": "TextManager", "components": [{"type": "EscapeTextManager"}]})"));
  // The three children cover three cases. "Start" uses id 1, which the common tables hold. "Hint"
  // uses id 99, which no table holds, and starts with the text "kept" so that a replacement by the
  // empty string can be seen. "Bare" has a LocalizedText with no TextLabel beside it, and the
  // scene must load with it too.
  scene["objects"].push_back(nlohmann::json::parse(R"(
    {"name": "Labels", "rect": {"size": [720, 1280]}, "children": [
      {"name": "Start", "components": [{"type": "TextLabel"},
                                       {"type": "LocalizedText", "textId": 1}]},
      {"name": "Hint", "components": [{"type": "TextLabel", "text": "kept"},
                                      {"type": "LocalizedText", "textId": 99}]},
      {"name": "Bare", "components": [{"type": "LocalizedText", "textId": 1}]}]})"));
  // Objects, screen and children are taken by reference because the edits must land in the scene
  // itself; a copy would be changed and then dropped.
  for (auto& object : scene["objects"]) {
    if (object["name"] != "Title") continue;
    auto& screen = object["children"][0];
    // The button is appended before the loop over the same array starts, since growing the array
    // inside that loop could invalidate its iterators.
    screen["children"].push_back(nlohmann::json::parse(R"(
      {"name": "Language", "rect": {"pos": [0, 450], "size": [300, 90]}, "components": [
        {"type": "Image"}, {"type": "Button", "onClick": ["LanguageOpenButton.OnClicked"]},
        {"type": "LanguageOpenButton"}]})"));
    for (auto& child : screen["children"]) {
      // The default "" lets a child without a name be skipped instead of failing the lookup.
      if (child.value("name", "") != "LanguageDialog") continue;
      // The assignment replaces any children the dialog had, so Japanese and Close are its only
      // ones here.
      child["children"] = nlohmann::json::parse(R"([
        {"name": "Japanese", "rect": {"pos": [0, -100], "size": [300, 90]}, "components": [
          {"type": "Image"}, {"type": "Button", "onClick": ["LanguageButton.OnClicked"]},
          {"type": "LanguageButton", "language": "Japanese"}]},
        {"name": "Close", "rect": {"pos": [0, 200], "size": [300, 90]}, "components": [
          {"type": "Image"}, {"type": "Button", "onClick": ["LanguageCloseButton.OnClicked"]},
          {"type": "LanguageCloseButton", "languageDialog": ".."}]}])");
    }
  }
  return scene.dump();
}

// Runs the localized stage on a device whose language is set before the engine exists. The
// constructor writes the tables, the scene and the build list; a test then calls Open and reads
// the outcome through Label and Saved.
class LanguageTest : public ::testing::Test {
 protected:
  explicit LanguageTest(std::string systemLanguage = "English")
      : fx(Profile(std::move(systemLanguage))) {
    Write("LocalizeText/Common/English", "1\tStart");
    Write("LocalizeText/Common/Japanese", "1\tはじめる");
    // Stage A gets an English table only, so a Japanese run takes its common texts from the
    // Japanese file and falls back to English for the stage's own.
    Write("LocalizeText/StageA/English", "100\tA hint");
    Write("scenes/Stage.json", LocalizedStage());
    Write("scenes/build.json", R"(["Stage"])");
    fx.Restart();  // reads the build list
  }
  // Static because it runs in the initializer list, before any member has been built.
  static engine::DeviceProfile Profile(std::string language) {
    engine::DeviceProfile p;
    p.systemLanguage = std::move(language);
    return p;
  }
  void Write(const std::string& logical, const std::string& text) {
    // A name without a dot gets ".txt", so "LocalizeText/Common/English" becomes "English.txt" in
    // that directory, while "scenes/Stage.json" is used as it is.
    auto file =
        fx.ContentDir() / (logical.find('.') == std::string::npos ? logical + ".txt" : logical);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  // The frame after the load lets the components start, which is when labels get their text. A
  // failed ASSERT_TRUE here leaves only this helper, and the calling test goes on.
  void Open() {
    ASSERT_TRUE(fx.engine->LoadScene("Stage"));
    fx.Frames(1);
  }
  // Only for children that have a TextLabel, as the component is used without a null check; "Bare"
  // has none.
  std::string Label(const std::string& name) {
    return fx.Find("Labels/" + name)->GetComponent<engine::TextLabel>()->text;
  }
  std::string Saved() {
    // The default "-" tells a choice that was never saved from one saved as an empty string.
    return escape::SaveStore::Load("selected_language", "selected_language", std::string("-"));
  }
  StageFixture fx;
};

TEST_F(LanguageTest, AFirstRunOnAnEnglishDeviceSavesEnglishAndLabelsReadIt) {
  Open();
  EXPECT_EQ(Saved(), "English");
  EXPECT_EQ(TextManager::langDir, "LocalizeText/StageA/");
  EXPECT_EQ(Label("Start"), "Start");
  EXPECT_EQ(Label("Hint"), "") << "an unknown id reads as the empty string";
}

// Same content as the base fixture; only the device language differs, so a different outcome can
// come from nothing else.
class JapaneseDevice : public LanguageTest {
 protected:
  JapaneseDevice() : LanguageTest("Japanese") {}
};

TEST_F(JapaneseDevice, AFirstRunSavesJapaneseAndLoadsItsTables) {
  Open();
  EXPECT_EQ(Saved(), "Japanese");
  EXPECT_EQ(Label("Start"), "はじめる");
}

TEST(OtherDevices, AnyOtherSystemLanguageStartsInEnglish) {
  for (const char* language : {"Chinese", "Korean", "French"}) {
    engine::DeviceProfile profile;
    profile.systemLanguage = language;
    // The profile is fixed when the fixture is built, so each language needs a StageFixture of its
    // own inside the loop.
    StageFixture fx(profile);
    std::filesystem::create_directories(fx.ContentDir() / "LocalizeText/Common");
    std::ofstream(fx.ContentDir() / "LocalizeText/Common/English.txt") << "1\tStart";
    std::filesystem::create_directories(fx.ContentDir() / "LocalizeText/StageA");
    std::ofstream(fx.ContentDir() / "LocalizeText/StageA/English.txt") << "100\tHint";
    fx.OpenStage(LocalizedStage());
    EXPECT_EQ(escape::SaveStore::Load("selected_language", "selected_language", std::string()),
              "English")
        << language;
  }
}

// The first Open saves English. The second one loads the scene again on a device that now reads
// Japanese, and the saved value must win over it.
TEST_F(LanguageTest, TheSavedChoiceOutlivesAChangeOfTheDeviceLanguage) {
  Open();
  fx.engine->MutableProfile().systemLanguage = "Japanese";
  Open();
  EXPECT_EQ(Saved(), "English");
  EXPECT_EQ(Label("Start"), "Start");
}

TEST_F(LanguageTest, PickingALanguageWithoutAFaderSavesItAndReloadsTheSceneAtOnce) {
  Open();
  // Kept only to be compared with the new object's address; after the reload it must not be
  // dereferenced.
  auto* oldLabel = fx.Find("Labels/Start");
  ASSERT_TRUE(fx.Tap("Title/Screen/Language"));
  EXPECT_TRUE(fx.Find("Title/Screen/LanguageDialog")->ActiveSelf());
  ASSERT_TRUE(fx.Tap("Title/Screen/LanguageDialog/Japanese"));
  EXPECT_EQ(Saved(), "Japanese");
  EXPECT_NE(fx.Find("Labels/Start"), oldLabel) << "the scene was loaded again";
  // The reloaded scene needs a frame of its own before its labels carry the new text.
  fx.Frames(1);
  EXPECT_EQ(Label("Start"), "はじめる");
  EXPECT_FALSE(fx.Find("Title/Screen/LanguageDialog")->ActiveSelf())
      << "a reloaded stage opens on its title";
  // One sound for opening the dialog and one for picking the language; the reload itself adds
  // none.
  EXPECT_EQ(fx.Audio().Played(), (std::vector<std::string>{"button", "button"}));
}

TEST_F(LanguageTest, TheCloseButtonHidesTheDialogWithTheCancelSound) {
  Open();
  fx.Tap("Title/Screen/Language");
  // Drops the sound of opening the dialog, so the list below holds only what Close played.
  fx.Audio().ClearEvents();
  ASSERT_TRUE(fx.Tap("Title/Screen/LanguageDialog/Close"));
  EXPECT_FALSE(fx.Find("Title/Screen/LanguageDialog")->ActiveSelf());
  EXPECT_EQ(fx.Audio().Played(), std::vector<std::string>{"cancel"});
}

TEST_F(LanguageTest, TwoStagesShareOneSavedLanguage) {
  Open();
  fx.Tap("Title/Screen/Language");
  fx.Tap("Title/Screen/LanguageDialog/Japanese");
  // The second scene has its own save directory, "stage_b", so the language can reach it only if
  // it is stored outside the stage's own data.
  Write("scenes/Other.json", LocalizedStage("stage_b"));
  Write("scenes/build.json", R"(["Stage", "Other"])");
  // The build list has changed, and the engine has to restart to know the scene "Other".
  fx.Restart();
  ASSERT_TRUE(fx.engine->LoadScene("Other"));
  fx.Frames(1);
  EXPECT_EQ(Label("Start"), "はじめる");
}

}  // namespace
