// The game's automation: state keys, the slot and arrow commands, and the content checks.
#include "game/automation/game_automation.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/automation/driver.h"
#include "game/items/item_manager.h"
#include "game/progress/data_manager.h"
#include "game/register_game.h"
#include "game/shell/game_manager.h"
#include "tests/unit/shell/stage_fixture.h"

using testing_support::StageFixture;
using testing_support::TempDir;

namespace {

// Drives the game through the automation driver and checks the state it reports, then runs the
// content checks on game data. The driver tests send text commands, which answer with an empty
// string on success and a reason otherwise, and read the JSON state afterwards. The content tests
// write a small folder of scenes and text tables, and compare the list of errors the checker
// returns. The final test applies the same checker to the shipped content.
class GameAutomationTest : public ::testing::Test {
 protected:
  GameAutomationTest() : driver(*fx.engine, out, err) {
    escape::InstallGameAutomation(driver);
    fx.OpenStage();
  }
  // In play: item 003 picked up and zoomed (its slot tapped twice), flag 010 at 14.
  void ZoomAnItemWithAFlagSet() {
    escape::GameManager::Instance()->ShowGame();
    // The inventory is empty at this point, so the item lands in slot 0, the one tapped below.
    escape::ItemManager::Instance()->AddItem(escape::ItemTypes::Item003);
    escape::DataManager::Instance()->SaveFlagStatus(escape::LogicFlags::LogicFlag010,
                                                    static_cast<escape::LogicStatus>(14));
    ASSERT_EQ(driver.Execute("slot 0"), "");
    ASSERT_EQ(driver.Execute("slot 0"), "");
  }

  nlohmann::json State() { return driver.State(); }
  // The driver is built from the engine and both streams, so they are declared before it: members
  // are made in this order and destroyed in reverse.
  StageFixture fx;
  std::ostringstream out, err;
  engine::Driver driver;
};

TEST_F(GameAutomationTest, TheTitleReportsItsScreenAndItsOpenDialogs) {
  nlohmann::json s = State();
  EXPECT_EQ(s["screen"], "title");
  EXPECT_EQ(s["view"], nullptr);
  EXPECT_EQ(s["dialogs"], nlohmann::json::array());
  ASSERT_EQ(driver.Execute("tap Title/Screen/Start"), "");
  ASSERT_EQ(driver.Execute("tap Game/Screen/Play/CommonUI/Right"), "");
  EXPECT_EQ(State()["screen"], "game");
  EXPECT_EQ(State()["view"], "02");
}

TEST_F(GameAutomationTest, InventoryProgressDialogsAndTheLockFollowPlay) {
  // A failed ASSERT inside the helper only leaves the helper; this wrapper ends the test as well.
  ASSERT_NO_FATAL_FAILURE(ZoomAnItemWithAFlagSet());

  nlohmann::json s = State();
  // The inventory has an entry for each of the six slots, with a null item where a slot is empty.
  EXPECT_EQ(s["inventory"].size(), 6u);
  EXPECT_EQ(s["inventory"][0], (nlohmann::json{{"item", "Item003"}, {"status", "Zoomed"}}));
  EXPECT_EQ(s["inventory"][1], (nlohmann::json{{"item", nullptr}, {"status", "None"}}));
  EXPECT_EQ(s["dialogs"], nlohmann::json::array({"item"}));
  // Comparing the whole object also shows that untouched items and flags are left out: one item
  // was added and one flag set, so each object has one entry.
  EXPECT_EQ(s["progress"]["items"], (nlohmann::json{{"Item003", "Belonging"}}));
  EXPECT_EQ(s["progress"]["flags"], (nlohmann::json{{"LogicFlag010", 14}}));
  EXPECT_EQ(s["locked"], false) << "the item dialog is not an animation";

  escape::GameManager::Instance()->HideUI();
  EXPECT_EQ(State()["locked"], true);
}

// Each key of the state, computed alone, equals the same key of the whole state: on the title
// with a dialog open, and in play with an item zoomed and a flag set.
TEST_F(GameAutomationTest, EveryStatePartEqualsTheSameKeyOfTheWholeState) {
  auto expectPartsMatch = [&](const char* when) {
    nlohmann::json whole = State();
    // The keys are named here because the loop below walks only the keys that exist, and would
    // pass without a word if one disappeared.
    for (const char* key : {"scene", "screen", "view", "tappable", "inventory", "dialogs", "texts",
                            "images", "locked", "progress", "hint"})
      EXPECT_TRUE(whole.contains(key)) << when << ": " << key;
    for (const auto& [key, value] : whole.items()) {
      if (key != "log") {
        EXPECT_EQ(driver.StatePart(key)[key], value) << when << ": " << key;
      }
    }
  };
  fx.engine->FindByPath("Title/Screen/OptionDialog")->SetActive(true);
  ASSERT_EQ(State()["dialogs"], nlohmann::json::array({"options"}));
  expectPartsMatch("title");
  // Closed again before play begins, as the dialogs key is later expected to hold the item dialog
  // alone.
  fx.engine->FindByPath("Title/Screen/OptionDialog")->SetActive(false);
  ASSERT_NO_FATAL_FAILURE(ZoomAnItemWithAFlagSet());
  escape::GameManager::Instance()->HideUI();
  expectPartsMatch("play");
  // Checked against fixed values too, since a part and the whole could agree and both be wrong.
  EXPECT_EQ(driver.StatePart("dialogs")["dialogs"], nlohmann::json::array({"item"}));
  EXPECT_EQ(driver.StatePart("locked")["locked"], true);
}

TEST_F(GameAutomationTest, SlotAndArrowTapLikeAFingerAndSayWhyNot) {
  escape::GameManager::Instance()->ShowGame();
  EXPECT_NE(driver.Execute("slot 0").find("not interactable"), std::string::npos) << "empty slot";
  // Slots count from 0, so 6 is the first number out of range. A bad argument gets the usage line,
  // while a good one whose tap fails gets the reason.
  EXPECT_EQ(driver.Execute("slot 6"), "usage: slot N (0..5)");
  EXPECT_EQ(driver.Execute("arrow up"), "usage: arrow left|down|right");
  // The first view has no left arrow showing; right leads to 02, and down from there to 02_01.
  EXPECT_NE(driver.Execute("arrow left").find("hidden"), std::string::npos);
  EXPECT_EQ(driver.Execute("arrow right"), "");
  EXPECT_EQ(State()["view"], "02");
  EXPECT_EQ(driver.Execute("arrow down"), "");
  EXPECT_EQ(State()["view"], "02_01");
}

TEST(GameAutomationOutsideAStage, CommandsRefuseAndTheStateKeepsItsDefaults) {
  // OpenStage is not called, so the commands are installed but find no inventory or room graph to
  // work on.
  StageFixture fx;
  std::ostringstream out, err;
  engine::Driver driver(*fx.engine, out, err);
  escape::InstallGameAutomation(driver);
  EXPECT_EQ(driver.Execute("slot 0"), "no inventory in this scene");
  EXPECT_EQ(driver.Execute("arrow left"), "no room graph in this scene");
  nlohmann::json s = driver.State();
  EXPECT_EQ(s["screen"], "none");
  EXPECT_EQ(s["inventory"], nlohmann::json::array());
}

// Content checks over a small content folder written by the test.
class ContentCheckTest : public ::testing::Test {
 protected:
  ContentCheckTest() { escape::RegisterAllComponents(registry); }
  void Write(const std::string& name, const std::string& text) {
    // The name may include folders, which are made as needed. Binary mode keeps each \n as it is,
    // so the tables hold the same bytes on every platform.
    auto file = content.path() / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  std::vector<std::string> Check() { return escape::ValidateGameContent(content.path(), registry); }
  TempDir content;
  engine::ComponentRegistry registry;
};

// The two labels draw on different tables: text 1 is written to Common and text 1000 to the folder
// named by languageDir, here Lake. A label is satisfied when either table of a language has its
// id.
constexpr const char* kStageWithLabels = R"({"objects": [
  {"name": "Original", "tag": "Original", "components": [{"type": "OmbreyOriginalManager",
    "saveDataDir": "s", "languageDir": "Lake", "gameTitle": "Lake"}]},
  {"name": "Start", "components": [{"type": "TextLabel"}, {"type": "LocalizedText", "textId": 1}]},
  {"name": "Hint", "components": [{"type": "TextLabel"}, {"type": "LocalizedText", "textId": 1000}]}]})";

TEST_F(ContentCheckTest, EveryLabelIdMustBeInEveryLanguage) {
  Write("scenes/build.json", R"(["Lake"])");
  Write("scenes/Lake.json", kStageWithLabels);
  Write("LocalizeText/Common/English.txt", "1\tStart\n");
  Write("LocalizeText/Common/Japanese.txt", "1\tはじめから\n");
  Write("LocalizeText/Lake/English.txt", "1000\tA hint\n");
  // The table exists but holds 999 in place of 1000, so Hint's text is missing in Japanese alone
  // and one error is expected.
  Write("LocalizeText/Lake/Japanese.txt", "999\tちがう\n");
  std::vector<std::string> errors = Check();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0],
            "scenes/Lake.json: Hint/LocalizedText.textId: text 1000 is in neither "
            "LocalizeText/Common/Japanese nor LocalizeText/Lake/Japanese");
  // Writing the file again replaces its contents, which is enough to clear the error.
  Write("LocalizeText/Lake/Japanese.txt", "1000\tヒント\n");
  EXPECT_TRUE(Check().empty());
}

TEST_F(ContentCheckTest, BrokenOrMissingTablesAreReportedOnce) {
  Write("scenes/build.json", R"(["Lake"])");
  Write("scenes/Lake.json", kStageWithLabels);
  Write("LocalizeText/Common/English.txt", "1\tStart\n\n");
  Write("LocalizeText/Lake/English.txt", "1000\tA hint\n");
  std::vector<std::string> errors = Check();
  // The list has the three table faults and nothing more: the labels whose Japanese texts cannot
  // be found are not reported on top of the missing tables.
  EXPECT_EQ(errors, (std::vector<std::string>{"LocalizeText/Common/English.txt line 2: an empty "
                                              "line (each line is an id, a tab and a text)",
                                              "LocalizeText/Common/Japanese: no such text table",
                                              "LocalizeText/Lake/Japanese: no such text table"}));
}

TEST_F(ContentCheckTest, AStageButtonMustReadItsStagesTitleExactly) {
  // The button's sceneIndex of 1 picks the second entry, Lake, as the list counts from 0. The
  // button's title is the text of its child Title, which must equal that stage's gameTitle.
  Write("scenes/build.json", R"(["Select", "Lake"])");
  Write("scenes/Select.json", R"({"objects": [
    {"name": "Card", "components": [{"type": "StageSelectButton", "sceneIndex": 1,
                                     "titleText": "./Title"}],
     "children": [{"name": "Title", "components": [{"type": "TextLabel", "text": "The Lake"}]}]}]})");
  Write("scenes/Lake.json", R"({"objects": [
    {"name": "Original", "tag": "Original", "components": [{"type": "OmbreyOriginalManager",
      "saveDataDir": "s", "languageDir": "Lake", "gameTitle": "Lake"}]}]})");
  std::vector<std::string> errors = Check();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("reads 'The Lake' but the stage's gameTitle is 'Lake'"),
            std::string::npos);
}

TEST(ShippedContent, PassesTheGameChecks) {
  engine::ComponentRegistry registry;
  escape::RegisterAllComponents(registry);
  // Compared with an empty list rather than tested for emptiness, so a failure prints the errors
  // themselves.
  EXPECT_EQ(escape::ValidateGameContent(ESCAPE_CONTENT_DIR, registry), std::vector<std::string>{});
}

}  // namespace
