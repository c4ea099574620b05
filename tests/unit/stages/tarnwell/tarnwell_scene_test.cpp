// The shipped Tarnwell scene's room 1 end game: the steps that need items from rooms 4 to 7 (the
// bulb, the photo, the front-door key), played by taps on the real views, up to the clear dialog.
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/automation/driver.h"
#include "game/automation/game_automation.h"
#include "game/hints/register_hints.h"
#include "game/items/item_manager.h"
#include "game/progress/data_manager.h"
#include "game/progress/save_store.h"
#include "game/puzzles/register_puzzles.h"
#include "game/rooms/register_room_behaviours.h"
#include "game/services/register_services.h"
#include "tests/unit/shell/stage_fixture.h"

using escape::ItemStatus;
using escape::ItemTypes;
using escape::LogicFlags;
using escape::LogicStatus;

namespace {

// ESCAPE_CONTENT_DIR is set by the build. Everything else in the profile keeps its default, so the
// tests run on the content the game ships with.
engine::DeviceProfile ShippedContent() {
  engine::DeviceProfile profile;
  profile.contentDir = ESCAPE_CONTENT_DIR;
  return profile;
}

// Reads the whole scene file into a string. If the file cannot be opened the result is empty and
// nothing is reported here, so the failure appears where the text is parsed.
std::string SceneText() {
  std::ifstream in(std::filesystem::path(ESCAPE_CONTENT_DIR) / "scenes" / "Tarnwell.json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class TarnwellScene : public ::testing::Test {
 protected:
  // The component types are registered before OpenStage, because the loader builds the scene's
  // components by type name from this registry. The driver takes the engine and the two streams,
  // so those members have to be constructed before it.
  TarnwellScene() : fx(ShippedContent()), driver(*fx.engine, out, err) {
    escape::RegisterRoomBehaviours(fx.registry);
    escape::RegisterPuzzleComponents(fx.registry);
    escape::RegisterHintComponents(fx.registry);
    escape::RegisterServiceComponents(fx.registry);
    escape::InstallGameAutomation(driver);
    fx.OpenStage(SceneText(), "Tarnwell");
    // Goes through the title screen into play and confirms that LogicFlag001 is set, so each test
    // begins in a started game and adds its own progress to that.
    Play({"wait 1.5", "tap Title/Screen/Start", "wait 2.5",
          "expect progress.flags.LogicFlag001 == 1"});
  }

  // Runs script lines as the playthroughs do; stops at the first that fails.
  void Play(std::initializer_list<const char*> lines) {
    for (const char* line : lines) {
      // Execute returns an empty string on success and the reason otherwise. The assertion leaves
      // only this function, so a test with a second Play call still runs it after the first has
      // failed.
      const std::string error = driver.Execute(line);
      ASSERT_EQ(error, "") << line;
    }
  }
  // Saves progress as if the rooms before had been played: items used up, flags set, and the
  // items brought back from rooms 4 to 7 put into the bar.
  void Done(std::initializer_list<ItemTypes> used, std::initializer_list<LogicFlags> flags,
            std::initializer_list<ItemTypes> carried) {
    // Used items and flags are written straight to the saved progress, while carried items go
    // through the ItemManager so that they land in the bar. They take slots in the order listed,
    // and the scripts' slot numbers count from 0 in that order.
    escape::DataManager* data = escape::DataManager::Instance();
    for (ItemTypes item : used) data->SaveItemStatus(item, ItemStatus::Used);
    for (LogicFlags flag : flags) data->SaveFlagStatus(flag, LogicStatus::Clear);
    for (ItemTypes item : carried) escape::ItemManager::Instance()->AddItem(item);
  }

  // Members are built in this order and destroyed in reverse, so the driver goes before the
  // streams and the engine it refers to. Keep it declared last.
  testing_support::StageFixture fx;
  std::ostringstream out, err;
  engine::Driver driver;
};

TEST_F(TarnwellScene, TheBulbLightsTheLampAndItsShadeShowsTheCupboardCode) {
  // Item015 fills slot 0 and Item006 slot 1, which is why the script selects slot 1 before it taps
  // the socket.
  Done({ItemTypes::Item001, ItemTypes::Item002, ItemTypes::Item003, ItemTypes::Item004,
        ItemTypes::Item005, ItemTypes::Item010, ItemTypes::Item011, ItemTypes::Item012,
        ItemTypes::Item013},
       {LogicFlags::LogicFlag002, LogicFlags::LogicFlag003, LogicFlags::LogicFlag004,
        LogicFlags::LogicFlag006, LogicFlags::LogicFlag007, LogicFlags::LogicFlag008},
       {ItemTypes::Item015, ItemTypes::Item006});
  // Neighbouring string literals without a comma join into one script line, so a comma added or
  // lost here changes the script. The dark overlay must go at once with the tap, while the new
  // background is expected only after the 1.2 s wait, with the controls locked in between. The
  // hint moves from 110 to 122 and 123.
  Play({"expect hint == [110]", "tap Game/Screen/Play/Views/01/Lamp", "expect view == \"01_03\"",
        "expect images contains [\"Game/Screen/Play/Views/01_03/Dark\", "
        "\"tarnwell/rooms/01_03_dark\"]",
        "slot 1", "tap Game/Screen/Play/Views/01_03/Socket",
        "expect progress.items.Item006 == \"Used\"",
        "expect images !contains [\"Game/Screen/Play/Views/01_03/Dark\", "
        "\"tarnwell/rooms/01_03_dark\"]",
        "expect locked == true", "wait 1.2",
        "expect images contains [\"Game/Screen/Play/Views/01_03\", \"tarnwell/01_03_after\"]",
        "expect hint == [122, 123]", "arrow down",
        "expect images contains [\"Game/Screen/Play/Views/01\", \"tarnwell/01_p2\"]"});
}

TEST_F(TarnwellScene, ThePhotoCheersTheMouseUpAndItsKnobIsLeftToTake) {
  Done({ItemTypes::Item005, ItemTypes::Item006, ItemTypes::Item007}, {}, {ItemTypes::Item008});
  // The knob must not be tappable while the balloon is up. After the photo is used and 0.9 s have
  // passed, the balloon is gone and the knob can be taken as Item025, which also changes the
  // picture of the hall.
  Play({"tap Game/Screen/Play/Views/01/MouseHole", "expect view == \"01_04\"",
        "expect images contains [\"Game/Screen/Play/Views/01_04/Balloon\", "
        "\"tarnwell/01_04_balloon\"]",
        "expect tappable !contains \"Game/Screen/Play/Views/01_04/Knob\"", "slot 0",
        "tap Game/Screen/Play/Views/01_04/Mouse", "expect progress.items.Item008 == \"Used\"",
        "wait 0.9",
        "expect images !contains [\"Game/Screen/Play/Views/01_04/Balloon\", "
        "\"tarnwell/01_04_balloon\"]",
        "tap Game/Screen/Play/Views/01_04/Knob", "expect progress.items.Item025 == \"Belonging\"",
        "expect images contains [\"Game/Screen/Play/Views/01_04\", \"tarnwell/01_04_got\"]",
        "arrow down",
        "expect images contains [\"Game/Screen/Play/Views/01\", \"tarnwell/01_p4\"]"});
}

// LogicFlag027 is set along with the key, as a player holding Item009 would have solved the record
// cabinet first.
TEST_F(TarnwellScene, TheKeyOpensTheFrontDoorAndThePorchLockEndsTheStage) {
  Done({ItemTypes::Item005, ItemTypes::Item006, ItemTypes::Item007, ItemTypes::Item008},
       {LogicFlags::LogicFlag027}, {ItemTypes::Item009});
  // The dials get 0, 2, 3 and 1 taps from left to right. No dialog may open while they are being
  // set, since only the bell submits the answer. The flag is saved at the bell's tap, and the
  // controls stay locked until the clear dialog appears.
  Play(
      {"tap Game/Screen/Play/Views/01/FrontDoor", "expect view == \"01_05\"", "slot 0",
       "tap Game/Screen/Play/Views/01_05/Padlock", "expect progress.items.Item009 == \"Used\"",
       "expect images !contains [\"Game/Screen/Play/Views/01_05/Chain\", \"tarnwell/01_05_chain\"]",
       "wait 1.8", "expect view == \"01_06\"", "expect locked == false",
       // Dog, parrot, mouse, cat, as the family photo shows them.
       "tap Game/Screen/Play/Views/01_06/Inputs/Dial2",
       "tap Game/Screen/Play/Views/01_06/Inputs/Dial2",
       "tap Game/Screen/Play/Views/01_06/Inputs/Dial3",
       "tap Game/Screen/Play/Views/01_06/Inputs/Dial3",
       "tap Game/Screen/Play/Views/01_06/Inputs/Dial3",
       "tap Game/Screen/Play/Views/01_06/Inputs/Dial4", "expect dialogs == []",
       "tap Game/Screen/Play/Views/01_06/Inputs/Bell", "expect progress.flags.LogicFlag028 == 1",
       "expect locked == true",
       "expect tappable !contains \"Game/Screen/Play/Views/01_06/Inputs/Bell\"", "wait 2.5",
       "expect dialogs == [\"clear\"]"});
  // Clearing the stage also writes a Collection entry to the stage's save, separate from the
  // progress flags checked above.
  EXPECT_TRUE(escape::SaveStore::Load("Tarnwell", "Collection", false));

  // Back in the hall the door stands open: the doorway zooms to the porch, the mouse hole is
  // behind the door's panel.
  Play({"tap Game/Screen/ClearDialog/Panel/ToTitle", "tap Title/Screen/Continue",
        "expect view == \"01\"",
        "expect images contains [\"Game/Screen/Play/Views/01\", \"tarnwell/01_p5\"]",
        "expect tappable !contains \"Game/Screen/Play/Views/01/MouseHole\"",
        "tap Game/Screen/Play/Views/01/Porch", "expect view == \"01_06\""});
}

// Every sound the scene names, on a hotspot or an animation frame, has a recipe: a name the
// audio manager does not know would play nothing.
TEST(TarnwellSceneSounds, EverySoundTheSceneNamesHasARecipe) {
  std::set<std::string> named;
  // The lambda calls itself for nested nodes, so it needs a named std::function type. With auto it
  // could not refer to itself in its own body.
  std::function<void(const nlohmann::json&)> collect = [&](const nlohmann::json& node) {
    if (node.is_object()) {
      for (const auto& [key, value] : node.items()) {
        if ((key == "clickSound" || key == "Sound" || key == "correctSound" ||
             key == "incorrectSound") &&
            value.is_string() && !value.get<std::string>().empty()) {
          named.insert(value.get<std::string>());
        }
        // The walk goes on into every value, matched or not, so sounds nested at any depth are
        // found.
        collect(value);
      }
    } else if (node.is_array()) {
      for (const auto& value : node) collect(value);
    }
  };
  collect(nlohmann::json::parse(SceneText()));
  // Without this check a walk that found nothing would leave the loop below empty and the test
  // would pass. Two known names prove that the keys still match the scene.
  EXPECT_TRUE(named.count("put") && named.count("item")) << "the hotspots' sounds were found";
  for (const std::string& sound : named) {
    // The sound name is the file name, so "put" needs sounds/put.json in the content directory.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(ESCAPE_CONTENT_DIR) / "sounds" /
                                        (sound + ".json")))
        << sound;
  }
}

}  // namespace
