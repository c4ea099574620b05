// The game screen: entering and leaving, its dialogs, and the frame animation's lock.
#include "game/shell/game_manager.h"

#include <gtest/gtest.h>

#include "game/items/item_manager.h"
#include "game/progress/data_manager.h"
#include "game/rooms/room_manager.h"
#include "game/shell/screen_manager.h"
#include "tests/unit/shell/stage_fixture.h"

using escape::AnimeParameter;
using escape::AnimeParameterList;
using escape::GameManager;
using escape::ItemManager;
using escape::ItemTypes;
using testing_support::StageFixture;

namespace {

// Runs a frame animation on its own image, as a room behaviour does.
class Animator : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "Animator";
  void Play(AnimeParameterList frames) {
    // The routine runs on this component, not on GameManager, so it lives no longer than the view
    // it sits on stays active. AnAnimationCutOffLeavesTheLockUntilTheGameIsEnteredAgain depends on
    // that.
    StartRoutine(
        GameManager::Instance()->DoAnime(GetComponent<engine::Image>(), std::move(frames)));
  }
};

class GameManagerTest : public ::testing::Test {
 protected:
  // The stage has to be open before Screens() can find its object, and ShowGame makes view 01
  // current before the animator is put on it, so that a routine started there can run.
  GameManagerTest() {
    fx.OpenStage();
    Screens().ShowGame();
    animator = fx.Find("Game/Screen/Play/Views/01")->AddComponent<Animator>();
  }
  GameManager& Game() { return *GameManager::Instance(); }
  escape::ScreenManager& Screens() {
    return *fx.Find("ScreenManager")->GetComponent<escape::ScreenManager>();
  }
  // Not the negation of ControlsHidden: each of the two wants all four parts to agree, so a
  // half-locked screen fails both. That is why the tests expect one of them to be true and never
  // the other to be false. ActiveSelf reads an object's own flag, so the answer still holds while
  // the title is shown.
  bool ControlsShown() {
    return fx.Find("Game/Screen/Play/CommonUI")->ActiveSelf() &&
           fx.Find("Game/Screen/ItemUI")->ActiveSelf() &&
           !fx.Find("Game/Screen/Play")->GetComponent<engine::CanvasGroup>()->Locked() &&
           !fx.Find("Game/Screen/ItemDialog")->GetComponent<engine::CanvasGroup>()->Locked();
  }
  bool ControlsHidden() {
    return !fx.Find("Game/Screen/Play/CommonUI")->ActiveSelf() &&
           !fx.Find("Game/Screen/ItemUI")->ActiveSelf() &&
           fx.Find("Game/Screen/Play")->GetComponent<engine::CanvasGroup>()->Locked() &&
           fx.Find("Game/Screen/ItemDialog")->GetComponent<engine::CanvasGroup>()->Locked();
  }
  std::string ViewPicture() {
    return fx.Find("Game/Screen/Play/Views/01")->GetComponent<engine::Image>()->sprite.name;
  }
  static AnimeParameter Frame(const char* sprite, const char* sound, float seconds) {
    AnimeParameter p;
    p.AnimeSprite.name = sprite;
    p.Sound = sound;
    p.Duration = seconds;
    return p;
  }
  StageFixture fx;
  Animator* animator = nullptr;
};

TEST_F(GameManagerTest, AnAnimationLocksTheControlsForTheSumOfItsFrames) {
  // The frames start at 0, 0.8 and 1.6 s and the lock ends at 2.4 s. The checks fall at 0.85,
  // 1.65, 2.3 and 2.45 s, a little off each boundary, so the engine's frame step cannot tip them.
  // The first checks run before any time passes, so Play itself must set the lock, the first
  // picture and the first sound.
  animator->Play({Frame("f1", "put", 0.8f), Frame("f2", "", 0.8f), Frame("f3", "fire", 0.8f)});
  EXPECT_TRUE(ControlsHidden());
  EXPECT_EQ(ViewPicture(), "f1");
  EXPECT_EQ(fx.Audio().Played(), std::vector<std::string>{"put"});

  fx.Seconds(0.85);
  EXPECT_EQ(ViewPicture(), "f2");
  EXPECT_EQ(fx.Audio().Played(), std::vector<std::string>{"put"}) << "an empty sound is silent";
  fx.Seconds(0.8);
  EXPECT_EQ(ViewPicture(), "f3");
  fx.Seconds(0.65);  // 2.3 s in
  EXPECT_TRUE(ControlsHidden());
  fx.Seconds(0.15);  // past 2.4 s
  EXPECT_TRUE(ControlsShown());
  EXPECT_EQ(ViewPicture(), "f3") << "the last frame stays until its owner redraws";
  EXPECT_EQ(fx.Audio().Played(), (std::vector<std::string>{"put", "fire"}));
}

TEST_F(GameManagerTest, AFrameSoundStillPlayingIsRestartedByTheNextFrame) {
  // At 0.25 s the second frame has begun. Played lists both starts while only one sound is
  // running, which tells a restart from two overlapping copies.
  animator->Play({Frame("f1", "switch", 0.2f), Frame("f2", "switch", 0.2f)});
  fx.Seconds(0.25);
  EXPECT_EQ(fx.Audio().PlayingCount("switch"), 1);
  EXPECT_EQ(fx.Audio().Played(), (std::vector<std::string>{"switch", "switch"}));
}

TEST_F(GameManagerTest, AnEmptyAnimationEndsAtOnceAndHidesNothing) {
  animator->Play({});
  EXPECT_TRUE(ControlsShown());
  // No frame has run since Play, so the routine must have finished inside the call.
  EXPECT_EQ(fx.engine->Routines().CountOf(animator), 0u);
}

TEST_F(GameManagerTest, AnAnimationCutOffLeavesTheLockUntilTheGameIsEnteredAgain) {
  animator->Play({Frame("f1", "", 1.0f)});
  Screens().ShowTitle();  // the view goes inactive and its routine with it
  // Twice the animation's length passes, which shows that time alone does not release the lock.
  fx.Seconds(2);
  EXPECT_TRUE(ControlsHidden());
  Screens().ShowGame();
  EXPECT_TRUE(ControlsShown());
}

TEST_F(GameManagerTest, EveryEntryStartsAtTheFirstViewWithTheSavedBarAndNothingSelected) {
  // Gives the entry something to undo: a selected item in the first slot and a current view other
  // than 01. The item itself must survive, at index 0, while the selection goes.
  ItemManager::Instance()->AddItem(ItemTypes::Item002);
  fx.Tap("Game/Screen/ItemUI/Slot0");
  fx.Tap("Game/Screen/Play/CommonUI/Right");
  Screens().ShowTitle();
  EXPECT_FALSE(Game().IsGameActive());
  EXPECT_FALSE(escape::RoomManager::Instance()->currentRoom);
  Screens().ShowGame();
  EXPECT_EQ(escape::RoomManager::Instance()->currentRoom->gameObject()->Name(), "01");
  EXPECT_EQ(ItemManager::Instance()->getItemIndex(ItemTypes::Item002), 0);
  EXPECT_EQ(ItemManager::Instance()->GetSelectedItem(), ItemTypes::None);
}

TEST_F(GameManagerTest, EnteringClosesEveryDialogAndMarksPuzzlesForAnInputWipe) {
  escape::DataManager::Instance()->SaveInput(escape::LogicFlags::LogicFlag002);
  Game().ShowHintDialog();
  Game().ShowReviewDialog();
  Game().ShowHelpDialog();
  Game().ShowItemDialog(ItemTypes::Item001);
  // Called while the game is already showing, without a trip to the title, so the clean-up belongs
  // to ShowGame itself.
  Game().ShowGame();
  // ClearDialog is listed though nothing opened it here; the next test opens it.
  for (const char* d : {"ItemDialog", "HintDialog", "ClearDialog", "ReviewDialog", "HelpDialog"}) {
    EXPECT_FALSE(fx.Find(std::string("Game/Screen/") + d)->ActiveSelf()) << d;
  }
  EXPECT_TRUE(escape::DataManager::Instance()->NeedReset(escape::LogicFlags::LogicFlag002));
  EXPECT_TRUE(ControlsShown());
}

TEST_F(GameManagerTest, TheClearDialogStaysOpenUntilTheGameIsEnteredAgain) {
  Game().ShowClearDialog();
  Screens().ShowTitle();
  // Reads the dialog's own flag, which stays set even when the screen above it is hidden.
  EXPECT_TRUE(fx.Find("Game/Screen/ClearDialog")->ActiveSelf());
  Screens().ShowGame();
  EXPECT_FALSE(fx.Find("Game/Screen/ClearDialog")->ActiveSelf());
}

TEST_F(GameManagerTest, OtherDialogsLeaveTheScreenBelowUnlocked) {
  Game().ShowHelpDialog();
  EXPECT_TRUE(fx.Find("Game/Screen/HelpDialog")->ActiveSelf());
  EXPECT_TRUE(ControlsShown());
  Game().HideHelpDialog();
  EXPECT_FALSE(fx.Find("Game/Screen/HelpDialog")->ActiveSelf());
}

}  // namespace
