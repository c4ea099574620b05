// The title menu: start, continue, the reset dialog, and what a reset keeps.
#include <gtest/gtest.h>

#include "engine/io/key_value_store.h"
#include "game/items/item_manager.h"
#include "game/menus/title_buttons.h"
#include "game/progress/data_manager.h"
#include "game/shell/game_manager.h"
#include "game/shell/screen_manager.h"
#include "game/shell/title_manager.h"
#include "tests/unit/shell/stage_fixture.h"

using escape::DataManager;
using escape::ItemManager;
using escape::ItemTypes;
using escape::LogicFlags;
using testing_support::StageFixture;

namespace {

// Opens the stage on its title. Tests tap the real buttons and then compare what the managers hold
// with what was saved.
class TitleMenuTest : public ::testing::Test {
 protected:
  TitleMenuTest() { fx.OpenStage(); }
  DataManager& Data() { return *DataManager::Instance(); }
  bool InGame() { return escape::GameManager::Instance()->IsGameActive(); }
  bool ResetDialogOpen() { return fx.Find("Title/Screen/ResetDialog")->ActiveSelf(); }
  // Calls ShowTitle directly, so neither the back key nor the home button takes part in the
  // return.
  void BackToTitle() {
    fx.Find("ScreenManager")->GetComponent<escape::ScreenManager>()->ShowTitle();
  }
  StageFixture fx;
};

TEST_F(TitleMenuTest, TheFirstStartSavesTheStartedMarkAndOpensTheGame) {
  ASSERT_TRUE(fx.Tap("Title/Screen/Start"));
  EXPECT_TRUE(InGame());
  EXPECT_TRUE(Data().LoadGameStarted());
  EXPECT_EQ(fx.Audio().Played(), std::vector<std::string>{"button"});
}

TEST_F(TitleMenuTest, StartingAStartedStageAsksFirst) {
  fx.Tap("Title/Screen/Start");
  BackToTitle();
  // After a restart the started mark can only come from saved data, so the question does not
  // depend on anything held in memory.
  fx.Restart();
  fx.OpenStage();
  ASSERT_TRUE(fx.Tap("Title/Screen/Start"));
  EXPECT_FALSE(InGame());
  EXPECT_TRUE(ResetDialogOpen());
}

TEST_F(TitleMenuTest, ConfirmingTheResetWipesProgressAndKeepsMarksAndSettings) {
  fx.Tap("Title/Screen/Start");
  ItemManager::Instance()->AddItem(ItemTypes::Item003);
  Data().SaveFlagStatus(LogicFlags::LogicFlag005, escape::LogicStatus::Clear);
  // A stage that was never switched off loads false here, so true shows that the setting was kept
  // and not merely reset to its default.
  Data().SaveSoundSetting(true);
  fx.engine->System<engine::KeyValueStore>()->SaveBool("Stage A", true, "Collection");
  BackToTitle();

  fx.Tap("Title/Screen/Start");
  ASSERT_TRUE(ResetDialogOpen());
  ASSERT_TRUE(fx.Tap("Title/Screen/ResetDialog/Yes"));

  // Yes wipes the progress and goes on into the game in one tap. The started mark is true
  // afterwards, so the next Start asks again.
  EXPECT_TRUE(InGame());
  EXPECT_FALSE(Data().GotItem(ItemTypes::Item003));
  EXPECT_FALSE(Data().IsClearFlag(LogicFlags::LogicFlag005));
  // The item must be gone from the running ItemManager as well as from the saved data; otherwise
  // it would still be held until the next load.
  EXPECT_FALSE(ItemManager::Instance()->HaveItem(ItemTypes::Item003));
  EXPECT_TRUE(Data().LoadGameStarted());
  EXPECT_TRUE(Data().LoadSoundSetting());
  EXPECT_EQ(fx.engine->System<engine::KeyValueStore>()->LoadBool("Stage A", "Collection"), true);
}

TEST_F(TitleMenuTest, ClosingTheResetDialogChangesNothing) {
  fx.Tap("Title/Screen/Start");
  ItemManager::Instance()->AddItem(ItemTypes::Item003);
  BackToTitle();
  fx.Tap("Title/Screen/Start");
  // Drops the sounds of the earlier taps, leaving only the one played by Close.
  fx.Audio().ClearEvents();
  ASSERT_TRUE(fx.Tap("Title/Screen/ResetDialog/Close"));
  EXPECT_FALSE(ResetDialogOpen());
  EXPECT_FALSE(InGame());
  EXPECT_TRUE(Data().BelongItem(ItemTypes::Item003));
  EXPECT_EQ(fx.Audio().Played(), std::vector<std::string>{"cancel"});
}

// Continue needs no earlier start and does not write the started mark. The item added during the
// first visit is still in the first place, index 0, after a trip to the title.
TEST_F(TitleMenuTest, ContinueOpensTheSavedProgressAlsoBeforeAnyStart) {
  ASSERT_TRUE(fx.Tap("Title/Screen/Continue"));
  EXPECT_TRUE(InGame());
  EXPECT_FALSE(Data().LoadGameStarted());
  ItemManager::Instance()->AddItem(ItemTypes::Item001);
  BackToTitle();
  fx.Tap("Title/Screen/Continue");
  EXPECT_EQ(ItemManager::Instance()->getItemIndex(ItemTypes::Item001), 0);
}

}  // namespace
