// Tarnwell room 6: the study's plates and computer, the plate puzzle, the desk, the printer.
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "tests/unit/stages/tarnwell/tarnwell_fixture.h"

using escape::ItemTypes;
using escape::LogicFlags;
using escape::LogicStatus;
using testing_support::kFrame;
using testing_support::TarnwellFixture;

namespace {

// A plate's flag stores the number of the item lying on it, carried in a LogicStatus. The tests
// use this both to set up a plate and to compare what the game has saved.
LogicStatus Holding(ItemTypes item) { return static_cast<LogicStatus>(static_cast<int>(item)); }

// --- room 06 ------------------------------------------------------------------------------------

const char* kStudy = R"([{"name": "01"}, {"name": "06", "components": [
    {"type": "Tarnwell_06_Manager", "beforeSprite": "asleep", "afterSprite": "eating",
     "leftImage": "./Left", "centerImage": "./Centre", "rightImage": "./Right",
     "leftSprites": ["l_bone", "l_fish", "l_cracker"], "centerSprites": ["c_bone", "c_fish", "c_cracker"],
     "rightSprites": ["r_bone", "r_fish"],
     "pcImage": "./Pc", "passwordSprite": "password", "buttonSprite": "desktop"}],
   "children": [{"template": "Sprite", "name": "Left"}, {"template": "Sprite", "name": "Centre"},
                {"template": "Sprite", "name": "Right"}, {"template": "Sprite", "name": "Pc"}]}])";

// One row of progress and the view it should give. An empty optional means that the overlay must
// be hidden; a string means that it must be shown with that sprite. The name becomes part of the
// test's name, so it has to be unique and made of characters GoogleTest accepts there.
struct StudyCase {
  const char* name;
  LogicStatus left, centre, right;
  bool solved, cableIn, loggedIn;
  std::string picture;
  std::optional<std::string> leftShows, centreShows, rightShows, pcShows;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// StudyCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const StudyCase& c, std::ostream* os) { *os << c.name; }

class TarnwellStudy : public ::testing::TestWithParam<StudyCase> {};

// All progress is written before the view is entered, and the checks follow the entry directly, so
// the row tests how the manager builds the view from saved state.
TEST_P(TarnwellStudy, ThePlatesAndTheComputerFollowProgress) {
  const StudyCase& c = GetParam();
  TarnwellFixture fx;
  fx.OpenViews(kStudy);
  // LogicFlag015, LogicFlag016 and LogicFlag017 belong to the left, centre and right plate, in the
  // same order as the cat, parrot and dog plates of the puzzle view below.
  fx.Data().SaveFlagStatus(LogicFlags::LogicFlag015, c.left);
  fx.Data().SaveFlagStatus(LogicFlags::LogicFlag016, c.centre);
  fx.Data().SaveFlagStatus(LogicFlags::LogicFlag017, c.right);
  if (c.solved) fx.MarkClear(LogicFlags::LogicFlag018);
  // The cable has no flag of its own in this test: its progress is the used state of Item023,
  // while the login is LogicFlag019.
  if (c.cableIn) fx.MarkUsed({ItemTypes::Item023});
  if (c.loggedIn) fx.MarkClear(LogicFlags::LogicFlag019);
  fx.Move("06");
  EXPECT_EQ(fx.SpriteOf("06"), c.picture);
  // Holds pointers to the expectations instead of copies. They stay valid because the parameter
  // object outlives the loop.
  const std::pair<const char*, const std::optional<std::string>*> overlays[] = {
      {"06/Left", &c.leftShows},
      {"06/Centre", &c.centreShows},
      {"06/Right", &c.rightShows},
      {"06/Pc", &c.pcShows}};
  for (const auto& [path, expected] : overlays) {
    SCOPED_TRACE(path);
    EXPECT_EQ(fx.Shown(path), expected->has_value());
    if (expected->has_value()) {
      // The first star follows the pointer and the second opens the optional, which is why
      // has_value is tested first. The sprite of a hidden overlay is left unchecked.
      EXPECT_EQ(fx.SpriteOf(path), **expected);
    }
  }
}

const LogicStatus kEmpty = LogicStatus::None;
const LogicStatus kBone = Holding(ItemTypes::Item015);
const LogicStatus kFish = Holding(ItemTypes::Item016);
// Counting from Item015, the bone is picture 0, the fish 1 and the cracker 2. The right plate has
// just two pictures, so a cracker there asks for index 2 and falls past the end, while the left
// and centre plates can show it.
const LogicStatus kCracker = Holding(ItemTypes::Item017);

// The rows cover three rules: plate images follow their flags until LogicFlag018 is set, that flag
// hides them even with food still recorded, and the computer's overlay needs the cable before the
// login flag matters. The Solved row uses fish, cracker, bone, the same arrangement that the
// puzzle view accepts.
INSTANTIATE_TEST_SUITE_P(
    Progress, TarnwellStudy,
    ::testing::Values(
        StudyCase{"Fresh", kEmpty, kEmpty, kEmpty, false, false, false, "asleep", {}, {}, {}, {}},
        // Item015 selects the first picture of each plate; an empty plate hides its image.
        StudyCase{
            "BoneLeft", kBone, kEmpty, kEmpty, false, false, false, "asleep", "l_bone", {}, {}, {}},
        StudyCase{"ThreeWrong",
                  kCracker,
                  kBone,
                  kFish,
                  false,
                  false,
                  false,
                  "asleep",
                  "l_cracker",
                  "c_bone",
                  "r_fish",
                  {}},
        // A value past the plate's pictures draws nothing rather than a wrong picture.
        StudyCase{"PastTheArray",
                  kEmpty,
                  kEmpty,
                  kCracker,
                  false,
                  false,
                  false,
                  "asleep",
                  {},
                  {},
                  {},
                  {}},
        // Solved: the after-picture holds the arrangement; the plate images all hide.
        StudyCase{"Solved", kFish, kCracker, kBone, true, false, false, "eating", {}, {}, {}, {}},
        StudyCase{
            "CableIn", kEmpty, kEmpty, kEmpty, true, true, false, "eating", {}, {}, {}, "password"},
        StudyCase{
            "LoggedIn", kEmpty, kEmpty, kEmpty, true, true, true, "eating", {}, {}, {}, "desktop"},
        // The screen shows only with the cable in.
        StudyCase{"LoginWithoutCable",
                  kEmpty,
                  kEmpty,
                  kEmpty,
                  false,
                  false,
                  true,
                  "asleep",
                  {},
                  {},
                  {},
                  {}}),
    [](const ::testing::TestParamInfo<StudyCase>& info) { return info.param.name; });

// --- view 06_02, the plate puzzle
// -------------------------------------------------------------------

class TarnwellPlates : public ::testing::Test {
 protected:
  // The three lists have to line up. Entry i of answers is the right item for entry i of
  // sortParams: Item016 for Cat, Item017 for Parrot, Item015 for Dog. ItemSprites follows the
  // order of answers, not the item numbers, so Item015 stands third and shows cat_bone on the
  // cat's plate.
  TarnwellPlates() {
    fx.OpenViews(R"([{"name": "01"}, {"name": "06"}, {"name": "06_02", "components": [
        {"type": "Tarnwell_06_02_Manager", "defaultSprite": "plates", "logicFlag": "LogicFlag018",
         "answers": ["Item016", "Item017", "Item015"], "destinationRoom": "Game/Screen/Play/Views/06",
         "animeParam": [{"AnimeSprite": "fed", "Sound": "item", "Duration": 1.4}],
         "sortParams": [
           {"SortButton": "./Cat", "ItemImage": "./CatFood", "ItemSprites": ["cat_fish", "cat_cracker", "cat_bone"], "SortLogicFlag": "LogicFlag015"},
           {"SortButton": "./Parrot", "ItemImage": "./ParrotFood", "ItemSprites": ["parrot_fish", "parrot_cracker", "parrot_bone"], "SortLogicFlag": "LogicFlag016"},
           {"SortButton": "./Dog", "ItemImage": "./DogFood", "ItemSprites": ["dog_fish", "dog_cracker", "dog_bone"], "SortLogicFlag": "LogicFlag017"}]}],
       "children": [{"template": "Sprite", "name": "CatFood"}, {"template": "Sprite", "name": "ParrotFood"},
                    {"template": "Sprite", "name": "DogFood"},
                    {"template": "Hotspot", "name": "Cat", "rect": {"pos": [-200, 100]},
                     "components": [{"type": "EventButton", "clickSound": "put"}]},
                    {"template": "Hotspot", "name": "Parrot", "rect": {"pos": [0, 100]},
                     "components": [{"type": "EventButton", "clickSound": "put"}]},
                    {"template": "Hotspot", "name": "Dog", "rect": {"pos": [200, 100]},
                     "components": [{"type": "EventButton", "clickSound": "put"}]}]}])");
    // All three foods are in hand before the view opens, so a test can begin placing them at once.
    fx.Give({ItemTypes::Item015, ItemTypes::Item016, ItemTypes::Item017});
    fx.Move("06_02");
  }
  // Selects, then taps; the tap places whatever is selected, so the order matters. ASSERT_TRUE
  // needs a void function and leaves just this helper when it fails, so the calling test would
  // carry on.
  void Put(ItemTypes item, const std::string& plate) {
    fx.Select(item);
    ASSERT_TRUE(fx.TapView("06_02/" + plate));
  }
  TarnwellFixture fx;
};

// Walks through a full but wrong arrangement, a take-back, a swap and the solution, so that each
// way of changing a plate is used before the puzzle is solved.
TEST_F(TarnwellPlates, TheRightFoodOnEachPlateGivesThePaperAndReturnsToTheStudy) {
  Put(ItemTypes::Item015, "Cat");
  EXPECT_EQ(fx.SpriteOf("06_02/CatFood"), "cat_bone");
  Put(ItemTypes::Item016, "Dog");
  Put(ItemTypes::Item017, "Parrot");
  // All plates are full now: bone for the cat, cracker for the parrot, fish for the dog. Just the
  // parrot's is right, so filling the plates must not be enough to solve the puzzle.
  EXPECT_FALSE(fx.Data().IsClearFlag(LogicFlags::LogicFlag018));
  EXPECT_FALSE(fx.Data().GotItem(ItemTypes::Item022));
  // The fish comes back from the dog's plate; on the cat's it swaps with the bone.
  ASSERT_TRUE(fx.TapView("06_02/Dog"));
  // The tap came with no Select before it, so it emptied the plate instead of placing something.
  EXPECT_TRUE(fx.Items().HaveItem(ItemTypes::Item016));
  Put(ItemTypes::Item016, "Cat");
  // The swap overwrites the cat's flag with the fish's number and puts the bone back among the
  // carried items, so no food is lost.
  EXPECT_EQ(fx.Data().GetFlagStatus(LogicFlags::LogicFlag015), Holding(ItemTypes::Item016));
  EXPECT_TRUE(fx.Items().HaveItem(ItemTypes::Item015));
  // Cat and parrot are right at this point but the dog's plate is empty, so the puzzle must still
  // count as unsolved.
  EXPECT_FALSE(fx.Data().GotItem(ItemTypes::Item022));
  Put(ItemTypes::Item015, "Dog");
  EXPECT_TRUE(fx.Data().IsClearFlag(LogicFlags::LogicFlag018));
  EXPECT_EQ(fx.Data().getItemStatus(ItemTypes::Item022), escape::ItemStatus::Belonging)
      << "given before the solve animation";
  EXPECT_TRUE(fx.Items().HaveItem(ItemTypes::Item022));
  // The solve animation is now running: the controls are locked and the plate hotspot is gone, so
  // the finished arrangement can't be disturbed before the view changes.
  EXPECT_TRUE(fx.ControlsLocked());
  EXPECT_FALSE(fx.Shown("06_02/Cat"));
  // The one fed frame lasts 1.4 seconds; the extra frame lets the move to destinationRoom happen.
  fx.Seconds(1.4 + kFrame);
  EXPECT_EQ(fx.CurrentView(), "06");
}

// --- view 06_03, the desk ------------------------------------------------------------------------

struct DeskCase {
  // The first two fields are the progress to set up; the picture and the last three are what the
  // view must then show, one bool for each hotspot.
  bool cableIn, loggedIn;
  std::string picture;
  bool socket, login, desktop;
};

// The picture doubles as the label in failure output. Two rows share "desktop", so tell those
// apart by their index in the test name, 2 and 3.
void PrintTo(const DeskCase& c, std::ostream* os) { *os << c.picture; }

class TarnwellDesk : public ::testing::TestWithParam<DeskCase> {};

// Checks the picture and the three hotspots together, since a picture that disagrees with its
// hotspots would send the player to the wrong place.
TEST_P(TarnwellDesk, TheScreenLeadsToTheLoginThenToTheDesktop) {
  const DeskCase& c = GetParam();
  TarnwellFixture fx;
  fx.OpenViews(R"([{"name": "01"}, {"name": "06_03", "components": [
      {"type": "Tarnwell_06_03_Manager", "zoomLogin": "./Login", "zoomButton": "./Desktop",
       "after2Sprite": "desktop",
       "useParam": {"ItemType": "Item023", "BeforeSprite": "dark", "AfterSprite": "login", "UseButton": "./Socket"}}],
     "children": [{"template": "Hotspot", "name": "Socket", "rect": {"pos": [-200, 200]}},
                  {"template": "Hotspot", "name": "Login"}, {"template": "Hotspot", "name": "Desktop"}]}])");
  // useParam has no UsedFlag here, so the used state of Item023 is what tells the manager that the
  // cable is in.
  if (c.cableIn) fx.MarkUsed({ItemTypes::Item023});
  if (c.loggedIn) fx.MarkClear(LogicFlags::LogicFlag019);
  fx.Move("06_03");
  EXPECT_EQ(fx.SpriteOf("06_03"), c.picture);
  EXPECT_EQ(fx.Shown("06_03/Socket"), c.socket);
  EXPECT_EQ(fx.Shown("06_03/Login"), c.login);
  EXPECT_EQ(fx.Shown("06_03/Desktop"), c.desktop);
}

// The login flag decides the picture and the Desktop hotspot by itself, while Socket depends on
// the cable alone. That is why the last row has the desktop picture with both Socket and Desktop
// shown. Login needs the cable in and the login flag still unset.
INSTANTIATE_TEST_SUITE_P(Progress, TarnwellDesk,
                         ::testing::Values(DeskCase{false, false, "dark", true, false, false},
                                           DeskCase{true, false, "login", false, true, false},
                                           DeskCase{true, true, "desktop", false, false, true},
                                           // The login's flag alone: the desktop picture.
                                           DeskCase{false, true, "desktop", true, false, true}));

// --- view 06_03_01, the printer's trays ---------------------------------------------------------

const char* kTrays = R"([{"name": "01"}, {"name": "06_03_01", "components": [
    {"type": "Tarnwell_06_03_01_Manager",
     "useWoodParam": {"ItemType": "Item022", "BeforeSprite": "empty", "AfterSprite": "loaded",
                      "UseButton": "./InTray", "AnimeParamList": [{"AnimeSprite": "loaded", "Duration": 0.4}]},
     "getCloth4Param": {"ItemType": "Item008", "BeforeSprite": "printed", "AfterSprite": "never",
                        "GetButton": "./OutTray"}}],
   "children": [{"template": "Hotspot", "name": "InTray", "rect": {"pos": [0, -200]},
                 "components": [{"type": "EventButton", "clickSound": "put"}]},
                {"template": "Hotspot", "name": "OutTray", "rect": {"pos": [0, 200]},
                 "components": [{"type": "EventButton", "clickSound": "item"}]}]}])";

// Three independent steps of progress: paper is Item022 used, the print is LogicFlag020, and the
// photo is Item008 received. Keeping them apart allows rows that normal play might not reach.
struct TrayCase {
  const char* name;
  bool paperIn, printed, photoTaken;
  std::string picture;
  bool inTray, outTray;
};

void PrintTo(const TrayCase& c, std::ostream* os) { *os << c.name; }

class TarnwellTrays : public ::testing::TestWithParam<TrayCase> {};

// Having Item008 counts as having emptied the out tray, so the test gives the item instead of
// tapping OutTray.
TEST_P(TarnwellTrays, PictureAndTraysFollowPaperPrintAndPhoto) {
  const TrayCase& c = GetParam();
  TarnwellFixture fx;
  fx.OpenViews(kTrays);
  if (c.paperIn) fx.MarkUsed({ItemTypes::Item022});
  if (c.printed) fx.MarkClear(LogicFlags::LogicFlag020);
  if (c.photoTaken) fx.Give({ItemTypes::Item008});
  fx.Move("06_03_01");
  EXPECT_EQ(fx.SpriteOf("06_03_01"), c.picture);
  EXPECT_EQ(fx.Shown("06_03_01/InTray"), c.inTray);
  EXPECT_EQ(fx.Shown("06_03_01/OutTray"), c.outTray);
}

// Read the picture from the latest step backwards: photo taken gives "empty", else the print flag
// gives "printed", else used paper gives "loaded", else "empty". InTray shows while the paper is
// unused; OutTray needs paper and print but no photo. The pick-up's AfterSprite, "never", is
// expected in none of the rows.
INSTANTIATE_TEST_SUITE_P(
    Progress, TarnwellTrays,
    ::testing::Values(TrayCase{"Empty", false, false, false, "empty", true, false},
                      TrayCase{"Loaded", true, false, false, "loaded", false, false},
                      TrayCase{"Printed", true, true, false, "printed", false, true},
                      // After the photo is taken the trays are empty again.
                      TrayCase{"PhotoTaken", true, true, true, "empty", false, false},
                      // A print flag without paper in the tray offers nothing to take.
                      TrayCase{"PrintedWithoutPaper", false, true, false, "printed", true, false}),
    [](const ::testing::TestParamInfo<TrayCase>& info) { return info.param.name; });

// Leaves out both UseButton and GetButton. Paper in and printed is the state in which OutTray
// would be shown, so entering the view reaches the pick-up hotspot while it is unset and must
// still draw the right picture.
TEST(TarnwellTraysWithoutPickUp, AnUnsetHotspotIsSkipped) {
  TarnwellFixture fx;
  fx.OpenViews(R"([{"name": "01"}, {"name": "06_03_01", "components": [
      {"type": "Tarnwell_06_03_01_Manager",
       "useWoodParam": {"ItemType": "Item022", "BeforeSprite": "empty", "AfterSprite": "loaded"},
       "getCloth4Param": {"ItemType": "Item008", "BeforeSprite": "printed"}}]}])");
  fx.MarkUsed({ItemTypes::Item022});
  fx.MarkClear(LogicFlags::LogicFlag020);
  fx.Move("06_03_01");
  EXPECT_EQ(fx.SpriteOf("06_03_01"), "printed");
}

// --- view 06_03_02, the print icon
// ----------------------------------------------------------------

class TarnwellPrinter : public ::testing::Test {
 protected:
  // The refusal is one frame of 0.6 seconds; the success is 0.6 and then 0.8 seconds. Print below
  // relies on both first frames having the same length. The view is entered here, so each test
  // starts at the desktop.
  TarnwellPrinter() {
    fx.OpenViews(R"([{"name": "01"}, {"name": "06_03_02", "components": [
        {"type": "Tarnwell_06_03_02_Manager", "onSprite": "desktop", "printerButton": "./Print",
         "animeNGParam": [{"AnimeSprite": "no_paper", "Sound": "incorrect", "Duration": 0.6}],
         "animeOKParam": [{"AnimeSprite": "printing", "Sound": "switch", "Duration": 0.6},
                          {"AnimeSprite": "done", "Sound": "correct", "Duration": 0.8}]}],
       "children": [{"template": "Hotspot", "name": "Print", "components": [{"type": "EventButton", "clickSound": "input"}]}]}])");
    fx.Move("06_03_02");
  }
  // Taps the icon and returns the pictures shown until the controls are free again, so a caller
  // can compare the whole sequence: one entry for a refusal, two for a print. It uses EXPECT
  // because GoogleTest's ASSERT macros can't be used in a function that returns a value.
  std::vector<std::string> Print() {
    // Drops sounds left from earlier steps, so the caller's own TakePlayed afterwards returns just
    // those of this tap.
    fx.TakePlayed();
    EXPECT_TRUE(fx.TapView("06_03_02/Print"));
    std::vector<std::string> frames{fx.SpriteOf("06_03_02")};
    fx.Seconds(0.6 + kFrame);
    // After the first 0.6 seconds a refusal has ended and released the controls. A lock that still
    // holds means that the second frame is showing, so it is recorded and given its 0.8 seconds.
    if (fx.ControlsLocked()) {
      frames.push_back(fx.SpriteOf("06_03_02"));
      fx.Seconds(0.8 + kFrame);
    }
    // Either way the view has to end unlocked and back on its onSprite picture, ready for another
    // tap.
    EXPECT_FALSE(fx.ControlsLocked());
    EXPECT_EQ(fx.SpriteOf("06_03_02"), "desktop");
    return frames;
  }
  TarnwellFixture fx;
};

TEST_F(TarnwellPrinter, WithoutPaperItRefusesAndPrintsNothing) {
  EXPECT_EQ(fx.SpriteOf("06_03_02"), "desktop");
  EXPECT_TRUE(fx.Shown("06_03_02/Print"));
  EXPECT_EQ(Print(), std::vector<std::string>{"no_paper"});
  // The hotspot's click sound comes first, then the sound of the refusal frame.
  EXPECT_EQ(fx.TakePlayed(), (std::vector<std::string>{"input", "incorrect"}));
  EXPECT_FALSE(fx.Data().IsClearFlag(LogicFlags::LogicFlag020));
  // Give makes the item carried but not used. The printer looks for the used state, which the tray
  // view sets up, so the answer stays the same.
  fx.Give({ItemTypes::Item022});
  EXPECT_EQ(Print(), std::vector<std::string>{"no_paper"}) << "paper carried is not paper loaded";
}

TEST_F(TarnwellPrinter, WithPaperLoadedItPrintsOnceAndThenRefuses) {
  fx.MarkUsed({ItemTypes::Item022});
  EXPECT_EQ(Print(), (std::vector<std::string>{"printing", "done"}));
  // Print has already run the whole sequence, so this checks that the flag is set by the end and
  // doesn't fix the moment when it is written.
  EXPECT_TRUE(fx.Data().IsClearFlag(LogicFlags::LogicFlag020));
  // Must be read before the next Print call, which empties the list of played sounds first.
  EXPECT_EQ(fx.TakePlayed(), (std::vector<std::string>{"input", "switch", "correct"}));
  // The paper still counts as used, so the refusal now comes from LogicFlag020 being set. The icon
  // stays visible, and a further tap gets the no_paper answer instead of a second print.
  EXPECT_EQ(Print(), std::vector<std::string>{"no_paper"});
  EXPECT_TRUE(fx.Shown("06_03_02/Print"));
}

}  // namespace
