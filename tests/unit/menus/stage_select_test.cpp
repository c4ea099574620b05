// The stage-select scene: cleared marks keyed by the title label, loading a stage, the boot scene.
#include "game/menus/stage_select.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/io/key_value_store.h"
#include "game/shell/screen_fader.h"
#include "tests/unit/shell/stage_fixture.h"

using testing_support::StageFixture;

namespace {

// Stage1 and Stage2 load the same scene and differ in the title text, which isolates the title as
// the key of the mark. NoTitle has no title label, and its sprite is preset to "untouched" so that
// any write to it would show.
constexpr const char* kSelectScene = R"({"objects": [
  {"name": "Manager", "components": [{"type": "StageSelectManager"}]},
  {"name": "Stage1", "rect": {"pos": [0, -200], "size": [500, 160]}, "components": [
    {"type": "Image"}, {"type": "Button", "onClick": ["StageSelectButton.OnClicked"]},
    {"type": "StageSelectButton", "sceneIndex": 2, "titleText": "./Title", "clearImage": "./Mark",
     "checkOnSprite": "check_on", "checkOffSprite": "check_off"}],
   "children": [
    {"name": "Title", "components": [{"type": "TextLabel", "text": "Stage A"}]},
    {"name": "Mark", "components": [{"type": "Image", "raycastTarget": false}]}]},
  {"name": "Stage2", "rect": {"pos": [0, 200], "size": [500, 160]}, "components": [
    {"type": "Image"}, {"type": "Button", "onClick": ["StageSelectButton.OnClicked"]},
    {"type": "StageSelectButton", "sceneIndex": 2, "titleText": "./Title", "clearImage": "./Mark",
     "checkOnSprite": "check_on", "checkOffSprite": "check_off"}],
   "children": [
    {"name": "Title", "components": [{"type": "TextLabel", "text": "ステージA"}]},
    {"name": "Mark", "components": [{"type": "Image", "raycastTarget": false}]}]},
  {"name": "NoTitle", "components": [
    {"type": "StageSelectButton", "sceneIndex": 2, "clearImage": "./Mark",
     "checkOnSprite": "check_on", "checkOffSprite": "check_off"}],
   "children": [{"name": "Mark", "components": [{"type": "Image", "sprite": "untouched"}]}]}
  %FADER%
]})";

// Starts with a comma because it follows the last object of the array. Without a fader the
// placeholder becomes an empty string, and the JSON stays valid.
constexpr const char* kFader = R"(,
  {"name": "Fader", "rect": {"size": [720, 1280]}, "components": [
    {"type": "CanvasGroup", "alpha": 1}, {"type": "Image", "raycastTarget": false},
    {"type": "ScreenFader", "canvasGroup": ".", "background": ".", "duration": 0.5}]})";

// Writes a three-scene build and restarts the engine on it. Tests save marks or swap the select
// scene first, then load "Select" by name.
class StageSelectTest : public ::testing::Test {
 protected:
  StageSelectTest() {
    // The position in this list is the scene index: Boot is 0, Select 1 and Stage 2, the value the
    // buttons carry as sceneIndex. Reordering the list would send them elsewhere.
    Write("scenes/build.json", R"(["Boot", "Select", "Stage"])");
    Write("scenes/Boot.json", R"({"objects": []})");  // index 0 belongs to the loading scene
    Write("scenes/Select.json", Scene(false));
    Write("scenes/Stage.json", StageFixture::StageScene());
    fx.Restart();
  }
  // The 7 is the length of "%FADER%", so the two must change together.
  static std::string Scene(bool withFader) {
    std::string s = kSelectScene;
    s.replace(s.find("%FADER%"), 7, withFader ? kFader : "");
    return s;
  }
  // Only the scenes directory is created, so the name has to lie under "scenes/" and bring its
  // extension.
  void Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(fx.ContentDir() / "scenes");
    std::ofstream(fx.ContentDir() / name) << text;
  }
  std::string Mark(const std::string& button) {
    return fx.Find(button + "/Mark")->GetComponent<engine::Image>()->sprite.name;
  }
  StageFixture fx;
};

TEST_F(StageSelectTest, AMarkShowsOnlyWhereTheLabelReadsTheClearedTitleExactly) {
  // The key is the title exactly as Stage1's label shows it, within the "Collection" group. Stage2
  // leads to the same scene but reads "ステージA", so it finds no entry.
  fx.engine->System<engine::KeyValueStore>()->SaveBool("Stage A", true, "Collection");
  ASSERT_TRUE(fx.engine->LoadScene("Select"));
  fx.Frames(1);
  EXPECT_EQ(Mark("Stage1"), "check_on");
  EXPECT_EQ(Mark("Stage2"), "check_off") << "a translated title is another key";
  EXPECT_EQ(Mark("NoTitle"), "untouched") << "no title label, no mark";
}

// With nothing saved the sprite is still set, to the off picture; a missing entry counts as not
// cleared.
TEST_F(StageSelectTest, AStageNotClearedShowsTheOffMark) {
  ASSERT_TRUE(fx.engine->LoadScene("Select"));
  fx.Frames(1);
  EXPECT_EQ(Mark("Stage1"), "check_off");
}

TEST_F(StageSelectTest, WithoutAFaderAStageButtonLoadsItsSceneAtOnce) {
  ASSERT_TRUE(fx.engine->LoadScene("Select"));
  fx.Frames(1);
  ASSERT_TRUE(fx.Tap("Stage1"));
  EXPECT_EQ(fx.engine->ActiveSceneName(), "Stage");
  EXPECT_EQ(fx.Audio().Played(), std::vector<std::string>{"button"});
}

TEST_F(StageSelectTest, WithAFaderTheScreenFadesInThenOutBeforeTheStageLoads) {
  // Replaces the select scene written by the constructor. The build list stays the same, and the
  // file is written before the scene is loaded.
  Write("scenes/Select.json", Scene(true));
  ASSERT_TRUE(fx.engine->LoadScene("Select"));
  fx.Frames(1);
  escape::ScreenFader* fader = escape::ScreenFader::Instance();
  // The fade takes 0.5 seconds, so 0.6 passes its end with a margin. Alpha starts at 1, and 0
  // means the screen is visible.
  fx.Seconds(0.6);
  EXPECT_FLOAT_EQ(fader->canvasGroup->alpha, 0.0f) << "faded in";
  ASSERT_TRUE(fx.Tap("Stage1"));
  // The tap only begins the fade out; the scene must not change until that has run its 0.5
  // seconds.
  EXPECT_EQ(fx.engine->ActiveSceneName(), "Select");
  fx.Seconds(0.6);
  EXPECT_EQ(fx.engine->ActiveSceneName(), "Stage");
  // The same pointer after the load shows that the component itself survived the scene change and
  // was not built again.
  EXPECT_EQ(escape::ScreenFader::Instance(), fader) << "the fader is carried over";
}

}  // namespace
