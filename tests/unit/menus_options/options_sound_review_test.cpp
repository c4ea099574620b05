// Options, the sound switch of each stage, the help dialog and the review prompt.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/audio/audio_manager.h"
#include "engine/ui/button.h"
#include "game/menus/options_buttons.h"
#include "game/progress/data_manager.h"
#include "game/shell/game_manager.h"
#include "game/shell/title_manager.h"
#include "tests/unit/services/services_fixture.h"

namespace {

using testing_support::ServicesStage;

// The stage scene with an options button and a sound switch on the title.
std::string StageWithTitleButtons(const std::string& saveDataDir = "stage_a") {
  // The scene is patched as text, so the anchor must match StageScene character for character. If
  // it no longer occurs, find returns npos and replace throws std::out_of_range, which stops the
  // test at once.
  std::string scene = ServicesStage::StageScene(saveDataDir);
  const std::string anchor = R"({"template": "Dialog", "name": "OptionDialog"})";
  // The dialog keeps its template and gains a close button; the two other buttons become its
  // siblings on the title screen. The sound picture starts as "configured", so a switch that never
  // sets its sprite would be noticed.
  scene.replace(scene.find(anchor), anchor.size(), R"(
    {"template": "Dialog", "name": "OptionDialog", "children": [
      {"name": "Close", "rect": {"size": [80, 80]}, "components": [
        {"type": "Image"}, {"type": "Button", "onClick": ["OptionsCloseButton.OnClicked"]},
        {"type": "OptionsCloseButton", "optionDialog": "Title/Screen/OptionDialog"}]}]},
    {"name": "Options", "rect": {"pos": [200, 500], "size": [100, 100]}, "components": [
      {"type": "Image"}, {"type": "Button", "onClick": ["OptionsOpenButton.OnClicked"]},
      {"type": "OptionsOpenButton"}]},
    {"name": "Sound", "rect": {"pos": [290, -560], "size": [100, 100]}, "components": [
      {"type": "Image", "sprite": "configured"}, {"type": "Button", "onClick": ["SoundButton.OnClicked"]},
      {"type": "SoundButton", "enableSprite": "sound_on", "disableSprite": "sound_off"}]})");
  return scene;
}

// Wraps the rules in a profile, because the fixture's engine takes them when it is built.
engine::DeviceProfile ConsentRules(engine::ConsentRules rules) {
  engine::DeviceProfile profile;
  profile.consentRules = rules;
  return profile;
}

// Opens the stage with the extra title buttons. Tests change the sound or a dialog through a
// button, then compare the picture, the mute state of the audio manager and the saved value, which
// have to agree.
class OptionsTest : public ::testing::Test {
 protected:
  explicit OptionsTest(engine::ConsentRules rules = engine::ConsentRules::None)
      : fx(ConsentRules(rules)) {
    fx.OpenStage(StageWithTitleButtons());
  }

  std::string SoundSprite() {
    return fx.Find("Title/Screen/Sound")->GetComponent<engine::Image>()->sprite.name;
  }
  bool Muted() { return fx.engine->System<engine::AudioManager>()->IsMuted(); }
  // The saved value is inverted: true means the sound is switched off, and a stage without a saved
  // value loads false.
  bool SavedOff() { return escape::DataManager::Instance()->LoadSoundSetting(); }
  // Looks under the game's screen; the options dialog belongs to the title and is found by its
  // full path instead.
  engine::GameObject* Dialog(const std::string& name) { return fx.Find("Game/Screen/" + name); }

  ServicesStage fx;
};

// Where the consent rules apply the options hold the way back to the consent question, so their
// button shows; elsewhere they would offer nothing.
class OptionsWhereTheConsentRulesApplyTest : public OptionsTest {
 protected:
  OptionsWhereTheConsentRulesApplyTest() : OptionsTest(engine::ConsentRules::Apply) {}
};

TEST_F(OptionsWhereTheConsentRulesApplyTest, TheOptionsButtonShowsAndOpensTheOptions) {
  EXPECT_TRUE(fx.Find("Title/Screen/Options")->ActiveInHierarchy());
  // Drops the sounds made while the stage opened, so the list below holds only the tap.
  fx.Audio().ClearEvents();
  ASSERT_TRUE(fx.Tap("Title/Screen/Options"));
  EXPECT_TRUE(fx.Find("Title/Screen/OptionDialog")->ActiveSelf());
  EXPECT_EQ(fx.Audio().Played(), std::vector<std::string>{"button"});
  ASSERT_TRUE(fx.Tap("Title/Screen/OptionDialog/Close"));
  EXPECT_FALSE(fx.Find("Title/Screen/OptionDialog")->ActiveSelf());
  EXPECT_TRUE(fx.Find("Title/Screen/Options")->ActiveInHierarchy()) << "it stays for next time";
}

TEST_F(OptionsTest, TheOptionsButtonIsHiddenAsSoonAsTheTitleStartsWhereTheRulesDoNotApply) {
  // ActiveSelf shows that the button itself was switched off, and not merely hidden along with a
  // parent.
  EXPECT_FALSE(fx.Find("Title/Screen/Options")->ActiveSelf());
  // Called anyway, it opens the options; their close button shuts them with "cancel".
  fx.Find("Title/Screen/Options")->GetComponent<escape::OptionsOpenButton>()->OnClicked();
  EXPECT_TRUE(fx.Find("Title/Screen/OptionDialog")->ActiveSelf());
  // Drops the sound of opening, so that only the one from the close button is compared.
  fx.Audio().ClearEvents();
  ASSERT_TRUE(fx.Tap("Title/Screen/OptionDialog/Close"));
  EXPECT_FALSE(fx.Find("Title/Screen/OptionDialog")->ActiveSelf());
  EXPECT_EQ(fx.Audio().Played(), std::vector<std::string>{"cancel"});
}

// With nothing saved, the picture, the audio manager and the stored value must all say that sound
// is on.
TEST_F(OptionsTest, AFreshStagePlaysSoundAndShowsTheEnabledPicture) {
  EXPECT_EQ(SoundSprite(), "sound_on");
  EXPECT_FALSE(Muted());
  EXPECT_FALSE(SavedOff());
}

TEST_F(OptionsTest, TheSwitchPlaysItsSoundFirstThenSavesAndMutesAndARestartKeepsIt) {
  // The search below takes the first matching events, so anything recorded before the tap has to
  // go.
  fx.Audio().ClearEvents();
  ASSERT_TRUE(fx.Tap("Title/Screen/Sound"));
  using Kind = engine::AudioEvent::Kind;
  // A reference into the recorder, and the iterators below point into the same list, so they are
  // used up before the engine restarts.
  const auto& events = fx.Audio().Events();
  auto play = std::find_if(events.begin(), events.end(), [](const auto& e) {
    return e.kind == Kind::Play && e.group == "button";
  });
  auto mute = std::find_if(events.begin(), events.end(),
                           [](const auto& e) { return e.kind == Kind::Mute; });
  ASSERT_NE(play, events.end());
  ASSERT_NE(mute, events.end());
  // Events are stored in the order they happened, so comparing the positions compares the times.
  // Muting first would make the tap that switches the sound off silent.
  EXPECT_LT(play, mute) << "the tap sound is asked for while the old setting holds";
  EXPECT_TRUE(play->audible);
  EXPECT_TRUE(SavedOff());
  EXPECT_EQ(SoundSprite(), "sound_off");
  EXPECT_TRUE(Muted());

  // The restart leaves only the saved value to go by; the stage must mute itself and choose its
  // picture from that alone.
  fx.Restart();
  fx.OpenStage(StageWithTitleButtons());
  EXPECT_TRUE(Muted());
  EXPECT_EQ(SoundSprite(), "sound_off");

  // The second tap goes the other way, so the switch toggles from the loaded state and not from a
  // fixed start.
  ASSERT_TRUE(fx.Tap("Title/Screen/Sound"));
  EXPECT_FALSE(SavedOff());
  EXPECT_EQ(SoundSprite(), "sound_on");
  EXPECT_FALSE(Muted());
}

TEST_F(OptionsTest, EachStageKeepsItsOwnSoundSetting) {
  ASSERT_TRUE(fx.Tap("Title/Screen/Sound"));  // stage A: off
  // Opening another stage must apply that stage's own value, which here means lifting the mute
  // left by stage A. Going back to A then has to bring the mute back.
  fx.OpenStage(StageWithTitleButtons("stage_b"));
  EXPECT_FALSE(Muted()) << "stage B was never switched off";
  EXPECT_EQ(SoundSprite(), "sound_on");
  fx.OpenStage(StageWithTitleButtons("stage_a"));
  EXPECT_TRUE(Muted());
  EXPECT_EQ(SoundSprite(), "sound_off");
}

// Makes a new object on each call, named after the component's type, and returns the component.
// Tests can then press buttons that the stage scene does not place.
template <class T>
T& AddButton(ServicesStage& fx) {
  return *fx.engine->CreateObject(std::string(T::kTypeName))->template AddComponent<T>();
}

TEST_F(OptionsTest, HelpOpensAndClosesWithTheirSounds) {
  // The dialogs sit under the game's screen, so the game is shown before one of them is opened.
  escape::GameManager::Instance()->ShowGame();
  fx.Audio().ClearEvents();
  AddButton<escape::HelpOpenButton>(fx).OnClicked();
  EXPECT_TRUE(Dialog("HelpDialog")->ActiveSelf());
  AddButton<escape::HelpCloseButton>(fx).OnClicked();
  EXPECT_FALSE(Dialog("HelpDialog")->ActiveSelf());
  EXPECT_EQ(fx.Audio().Played(), (std::vector<std::string>{"button", "cancel"}));
}

TEST_F(OptionsTest, ReviewYesOpensTheStorePageAndLeavesTheGameAsItWas) {
  escape::GameManager::Instance()->ShowGame();
  fx.Audio().ClearEvents();
  AddButton<escape::ReviewButton>(fx).Clicked();
  EXPECT_TRUE(Dialog("ReviewDialog")->ActiveSelf());
  AddButton<escape::ReviewYesButton>(fx).Clicked();
  // Comparing the whole list also proves that the page was opened just once.
  EXPECT_EQ(fx.Sdk().urls->Opened(),
            std::vector<std::string>{"market://details?id=com.lanternroom.escape"});
  EXPECT_TRUE(Dialog("ReviewDialog")->ActiveSelf()) << "the prompt stays open";
  EXPECT_TRUE(escape::GameManager::Instance()->IsGameActive());
  // Only No closes the prompt. Yes plays the ordinary button sound and leaves the prompt open,
  // which is why "button" appears twice before "cancel".
  AddButton<escape::ReviewNoButton>(fx).Clicked();
  EXPECT_FALSE(Dialog("ReviewDialog")->ActiveSelf());
  EXPECT_EQ(fx.Audio().Played(), (std::vector<std::string>{"button", "button", "cancel"}));
}

}  // namespace
