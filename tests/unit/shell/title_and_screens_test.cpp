// The title and the switch between title and game; the back key.
#include <gtest/gtest.h>

#include "game/rooms/room_manager.h"
#include "game/shell/game_manager.h"
#include "game/shell/screen_manager.h"
#include "game/shell/title_manager.h"
#include "tests/unit/shell/stage_fixture.h"

using escape::ScreenManager;
using escape::TitleManager;
using testing_support::StageFixture;

namespace {

// The constructor opens the stage once for each test, so every test starts from a fresh title. The
// accessors look their object up again on each call and dereference the result unchecked, so a
// renamed scene object crashes the test instead of failing an expectation.
class ScreensTest : public ::testing::Test {
 protected:
  ScreensTest() { fx.OpenStage(); }
  ScreenManager& Screens() { return *fx.Find("ScreenManager")->GetComponent<ScreenManager>(); }
  TitleManager& Title() { return *fx.Find("Title")->GetComponent<TitleManager>(); }
  // Reads the object's own flag and ignores its parents, so a child of a hidden object can still
  // count as active here.
  bool Active(const std::string& path) { return fx.Find(path)->ActiveSelf(); }
  StageFixture fx;
};

TEST_F(ScreensTest, AfterTheFirstFrameTheTitleShowsWithItsDialogsClosed) {
  EXPECT_TRUE(Title().IsTitleActive());
  for (const char* d :
       {"Title/Screen/ResetDialog", "Title/Screen/OptionDialog", "Title/Screen/LanguageDialog"}) {
    EXPECT_FALSE(Active(d)) << d;
  }
  EXPECT_FALSE(escape::GameManager::Instance()->IsGameActive());
  EXPECT_FALSE(escape::RoomManager::Instance()->currentRoom);
  for (const char* v : {"01", "02", "02_01"}) {
    EXPECT_FALSE(Active(std::string("Game/Screen/Play/Views/") + v));
  }
}

TEST_F(ScreensTest, HidingTheTitleLeavesItsDialogsAndShowingItClosesThem) {
  Title().ShowResetDialog();
  Title().ShowLanguageDialog();
  Screens().ShowGame();
  EXPECT_FALSE(Title().IsTitleActive());
  // The dialog's own flag outlives the hidden title. It is ShowTitle that clears it, so a dialog
  // left open does not greet the player on return.
  EXPECT_TRUE(Active("Title/Screen/ResetDialog"));
  EXPECT_TRUE(escape::GameManager::Instance()->IsGameActive());
  Screens().ShowTitle();
  EXPECT_FALSE(Active("Title/Screen/ResetDialog"));
  EXPECT_FALSE(Active("Title/Screen/LanguageDialog"));
  EXPECT_FALSE(escape::GameManager::Instance()->IsGameActive());
}

TEST_F(ScreensTest, TheTitleIsNotActiveUnderAnInactiveParent) {
  fx.Find("Title")->SetActive(false);
  // The child's own flag is still set, so IsTitleActive has to take the parent into account to
  // answer false.
  EXPECT_TRUE(Active("Title/Screen"));
  EXPECT_FALSE(Title().IsTitleActive());
}

TEST_F(ScreensTest, TheBackKeyQuitsOnTheTitleEvenWithADialogOpen) {
  Title().ShowOptionDialog();
  fx.engine->PressBack();
  // The press is only acted on when a frame runs, so the expectation needs this step.
  fx.Frames(1);
  EXPECT_TRUE(fx.engine->QuitRequested());
}

TEST_F(ScreensTest, TheBackKeyDuringTheGameReturnsToTheTitle) {
  Screens().ShowGame();
  fx.engine->PressBack();
  fx.Frames(1);
  EXPECT_FALSE(fx.engine->QuitRequested());
  EXPECT_TRUE(Title().IsTitleActive());
  EXPECT_FALSE(escape::GameManager::Instance()->IsGameActive());
}

TEST(ScreensOnIos, TheBackKeyIsIgnored) {
  // The platform must be in the profile before the stage is built, hence a local fixture instead
  // of ScreensTest.
  engine::DeviceProfile ios;
  ios.platform = engine::PlatformKind::IOS;
  StageFixture fx(ios);
  fx.OpenStage();
  fx.engine->PressBack();
  fx.Frames(1);
  EXPECT_FALSE(fx.engine->QuitRequested());
}

}  // namespace
