// What each pick-up, use and flag behaviour shows for each state of progress, by its table.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/rooms/room_manager.h"
#include "tests/unit/rooms/room_fixture.h"

using escape::ItemStatus;
using escape::ItemTypes;
using escape::LogicFlags;
using escape::LogicStatus;
using testing_support::RoomFixture;

namespace {

// Progress states a case may set before the view is entered:
//   got     Item004 (getParam) picked up        used    Item003 (useParam/useParam1) used up
//   used2   Item005 (useParam2) used up          clear   LogicFlag001 (flagParam) Clear
//   talked  LogicFlag002 (talkFlag) Clear        flag3   LogicFlag003 (a UsedFlag) Clear
struct Case {
  // Also becomes the GoogleTest parameter name, so it must be unique and made of letters, digits
  // and underscores.
  std::string name;
  std::string component;  // the behaviour's JSON fields, "type" included
  // Words understood by Apply, saved in this order; empty means a fresh game.
  std::vector<std::string> states;
  // Expected sprite of the view's own image, compared exactly.
  std::string sprite;
  // Names of children below view 01 that must be visible. A child listed neither here nor in
  // hidden is not checked, so a row names just those that matter to it.
  std::vector<std::string> shown;
  std::vector<std::string> hidden;
};

// GoogleTest finds this overload by argument lookup and prints the row's name in failures; without
// it the struct would be dumped as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// These constants hold one JSON field each, without braces around them, so that Of can join them
// with commas. Paths such as "./Get" start at the view that carries the behaviour.
const std::string kGet =
    R"("getParam": {"ItemType": "Item004", "BeforeSprite": "get_before", "AfterSprite": "get_after", "GetButton": "./Get"})";
const std::string kUse =
    R"("useParam": {"ItemType": "Item003", "BeforeSprite": "use_before", "AfterSprite": "use_after", "UseButton": "./Use"})";
// Like kUse, but with a UsedFlag and with RemoveItem off. The UseAfterFlag rows use it to show
// that the picture follows the status of Item003: with "flag3" set and the item unused, the sprite
// stays use_before.
const std::string kUseByFlag =
    R"("useParam": {"ItemType": "Item003", "BeforeSprite": "use_before", "AfterSprite": "use_after", "UseButton": "./Use", "UsedFlag": "LogicFlag003", "RemoveItem": false})";
const std::string kFlag =
    R"("flagParam": {"LogicFlag": "LogicFlag001", "BeforeSprite": "flag_before", "AfterSprite": "flag_after"})";
const std::string kInputs = R"("beforeInputUI": "./Before", "afterInputUI": "./After")";

// Builds the inside of a component object, type first and then each field after a comma.
// Of("FlagRoomManager", {kFlag}) gives "type": "FlagRoomManager", "flagParam": {...}. The
// surrounding braces are added by the test, so a field must not bring a leading or trailing comma.
std::string Of(const std::string& type, std::initializer_list<std::string> fields) {
  std::string json = R"("type": ")" + type + "\"";
  for (const std::string& f : fields) json += ", " + f;
  return json;
}

// Defines each behaviour's JSON once, then lists its rows. It reads the string constants above,
// which are constructed in the order they are defined, so they must stay ahead of the suite's
// instantiation at the end.
std::vector<Case> Cases() {
  const std::string get = Of("GetRoomManager", {kGet, kInputs});
  const std::string use = Of("UseRoomManager", {kUse, kInputs});
  const std::string getAfterFlag =
      Of("GetAfterFlagRoomManager", {kGet, kFlag, kInputs, R"("zoomLogicArea": "./Zoom")"});
  // The "closed" picture has no progress behind it: both rows expect it with Open shown and Get
  // hidden, even when the item was already taken. Opening is not remembered across entries.
  const std::string getAfterOpen =
      Of("GetAfterOpenRoomManager", {kGet, R"("defaultSprite": "closed", "openButton": "./Open")"});
  // Takes the same two parameters as useAfterGet below, but the precedence is reversed. Here a
  // taken item wins, so "got" alone already shows get_after while the Use button stays; there a
  // used item wins, so "got" with "used" shows use_after.
  const std::string getAfterUse = Of("GetAfterUseRoomManager", {kGet, kUse});
  const std::string useAfterFlag =
      Of("UseAfterFlagRoomManager", {kUseByFlag, kFlag, R"("zoomLogicArea": "./Zoom")"});
  const std::string useAfterGet = Of("UseAfterGetManager", {kGet, kUse});
  const std::string useAfterTalk =
      Of("UseAfterTalkManager",
         {kUse, kInputs,
          R"("talkButton": "./Talk", "talkFlag": "LogicFlag002", "balloon": "./Balloon")"});
  // The second use has no BeforeSprite, because the picture before it is the one the first use
  // leaves: with "used" alone the sprite is use_after and Use2 appears.
  const std::string useAfterUse = Of(
      "UseAfterUseManager",
      {R"("useParam1": {"ItemType": "Item003", "BeforeSprite": "use_before", "AfterSprite": "use_after", "UseButton": "./Use"})",
       R"("useParam2": {"ItemType": "Item005", "AfterSprite": "use2_after", "UseButton": "./Use2"})"});
  const std::string flag = Of("FlagRoomManager", {kFlag, kInputs});
  const std::string flagAfterUse = Of("FlagAfterUseRoomManager", {kUse, kFlag});
  // The destination is a path from the scene root, unlike the buttons' relative paths. Open is
  // expected in both rows, locked or not, so only Use, the sprite and the input pictures change
  // with progress.
  const std::string door = Of(
      "DoorAfterUseRoomManager",
      {kUse, kInputs, R"("openButton": "./Open", "destinationRoom": "Game/Screen/Play/Views/02")"});
  const std::string getImage = Of("RoomGetItemImageManager", {kGet, R"("itemImage": "./ItemPic")"});
  const std::string useImage =
      Of("RoomUseItemImageManager",
         {kUse, R"("beforeImage": "./BeforeImg", "afterImage": "./AfterImg")"});

  // Each row reads: name, behaviour, states, sprite, shown, hidden. Take UseAfterTalk_Talked:
  // LogicFlag002 is Clear and Item003 unused, so the sprite is still use_before, but Talk has
  // given way to Balloon and Use. Some rows set states out of their usual order to fix the
  // precedence: UseAfterUse_SecondAloneShowsFirstUse has only Item005 used up and expects the
  // second use's sprite together with the first use's button. The GetAfterFlag rows that list
  // Before and After expect both shown whatever the state.
  return {
      {"Get_Lying", get, {}, "get_before", {"Get", "Before"}, {"After"}},
      {"Get_Taken", get, {"got"}, "get_after", {"After"}, {"Get", "Before"}},
      {"Use_Before", use, {}, "use_before", {"Use", "Before"}, {"After"}},
      {"Use_Done", use, {"used"}, "use_after", {"After"}, {"Use", "Before"}},

      {"GetAfterFlag_Locked",
       getAfterFlag,
       {},
       "flag_before",
       {"Zoom", "Before", "After"},
       {"Get"}},
      {"GetAfterFlag_LockedButGot", getAfterFlag, {"got"}, "flag_before", {"Zoom"}, {"Get"}},
      {"GetAfterFlag_Open",
       getAfterFlag,
       {"clear"},
       "get_before",
       {"Get", "Before", "After"},
       {"Zoom"}},
      {"GetAfterFlag_Taken",
       getAfterFlag,
       {"clear", "got"},
       "get_after",
       {"Before", "After"},
       {"Get", "Zoom"}},

      {"GetAfterOpen_Closed", getAfterOpen, {}, "closed", {"Open"}, {"Get"}},
      {"GetAfterOpen_ClosedAgainAfterTaking", getAfterOpen, {"got"}, "closed", {"Open"}, {"Get"}},

      {"GetAfterUse_Before", getAfterUse, {}, "use_before", {"Use"}, {"Get"}},
      {"GetAfterUse_Uncovered", getAfterUse, {"used"}, "use_after", {"Get"}, {"Use"}},
      {"GetAfterUse_Taken", getAfterUse, {"used", "got"}, "get_after", {}, {"Get", "Use"}},
      {"GetAfterUse_GotElsewhere", getAfterUse, {"got"}, "get_after", {"Use"}, {"Get"}},

      {"UseAfterFlag_Locked", useAfterFlag, {}, "flag_before", {"Zoom"}, {"Use"}},
      {"UseAfterFlag_Open", useAfterFlag, {"clear"}, "use_before", {"Use"}, {"Zoom"}},
      {"UseAfterFlag_UsedUp", useAfterFlag, {"clear", "used"}, "use_after", {}, {"Use", "Zoom"}},
      {"UseAfterFlag_UsedFlagIsNotConsulted",
       useAfterFlag,
       {"clear", "flag3"},
       "use_before",
       {"Use"},
       {}},

      {"UseAfterGet_Lying", useAfterGet, {}, "get_before", {"Get"}, {"Use"}},
      {"UseAfterGet_Taken", useAfterGet, {"got"}, "get_after", {"Use"}, {"Get"}},
      {"UseAfterGet_Used", useAfterGet, {"got", "used"}, "use_after", {}, {"Get", "Use"}},

      {"UseAfterTalk_Silent",
       useAfterTalk,
       {},
       "use_before",
       {"Talk", "Before"},
       {"Balloon", "Use", "After"}},
      {"UseAfterTalk_Talked",
       useAfterTalk,
       {"talked"},
       "use_before",
       {"Balloon", "Use", "Before"},
       {"Talk", "After"}},
      {"UseAfterTalk_Used",
       useAfterTalk,
       {"talked", "used"},
       "use_after",
       {"After"},
       {"Talk", "Balloon", "Use", "Before"}},

      {"UseAfterUse_None", useAfterUse, {}, "use_before", {"Use"}, {"Use2"}},
      {"UseAfterUse_First", useAfterUse, {"used"}, "use_after", {"Use2"}, {"Use"}},
      {"UseAfterUse_Both", useAfterUse, {"used", "used2"}, "use2_after", {}, {"Use", "Use2"}},
      {"UseAfterUse_SecondAloneShowsFirstUse",
       useAfterUse,
       {"used2"},
       "use2_after",
       {"Use"},
       {"Use2"}},

      {"Flag_NotClear", flag, {}, "flag_before", {"Before"}, {"After"}},
      {"Flag_Clear", flag, {"clear"}, "flag_after", {"After"}, {"Before"}},

      {"FlagAfterUse_Before", flagAfterUse, {}, "use_before", {"Use"}, {}},
      {"FlagAfterUse_FlagFirst", flagAfterUse, {"clear"}, "use_before", {"Use"}, {}},
      {"FlagAfterUse_Used", flagAfterUse, {"used"}, "use_after", {}, {"Use"}},
      {"FlagAfterUse_UsedAndClear", flagAfterUse, {"used", "clear"}, "flag_after", {}, {"Use"}},

      {"Door_Shut", door, {}, "use_before", {"Use", "Open", "Before"}, {"After"}},
      {"Door_Unlocked", door, {"used"}, "use_after", {"Open", "After"}, {"Use", "Before"}},

      {"GetImage_Lying", getImage, {}, "get_before", {"Get", "ItemPic"}, {}},
      {"GetImage_Taken", getImage, {"got"}, "get_after", {}, {"Get", "ItemPic"}},
      {"UseImage_Before", useImage, {}, "use_before", {"Use", "BeforeImg"}, {"AfterImg"}},
      {"UseImage_Used", useImage, {"used"}, "use_after", {"AfterImg"}, {"Use", "BeforeImg"}},
  };
}

// Every child a behaviour may point at, each at its own place.
const char* kChildren = R"([
  {"template": "Hotspot", "name": "Get", "rect": {"pos": [-240, -200]}},
  {"template": "Hotspot", "name": "Use", "rect": {"pos": [-80, -200]}},
  {"template": "Hotspot", "name": "Use2", "rect": {"pos": [80, -200]}},
  {"template": "Hotspot", "name": "Talk", "rect": {"pos": [240, -200]}},
  {"template": "Hotspot", "name": "Open", "rect": {"pos": [-240, 0]}},
  {"template": "Hotspot", "name": "Zoom", "rect": {"pos": [-80, 0]}},
  {"template": "Sprite", "name": "Before", "rect": {"pos": [80, 0]}},
  {"template": "Sprite", "name": "After", "rect": {"pos": [240, 0]}},
  {"template": "Sprite", "name": "Balloon", "rect": {"pos": [-240, 200]}},
  {"template": "Sprite", "name": "ItemPic", "rect": {"pos": [-80, 200]}},
  {"template": "Sprite", "name": "BeforeImg", "rect": {"pos": [80, 200]}},
  {"template": "Sprite", "name": "AfterImg", "rect": {"pos": [240, 200]}}
])";

// Every row gets its own RoomFixture, so progress saved for one row does not have to be undone for
// the next.
class UpdateScreenTable : public ::testing::TestWithParam<Case> {
 protected:
  // Writes progress straight into the data manager, without taps or the item bar. The checks are
  // independent, so a misspelt state matches none of them and silently leaves progress as it was;
  // add new words here and to the list above Case.
  void Apply(const std::string& state) {
    auto& data = fx.Data();
    if (state == "got") data.SaveItemStatus(ItemTypes::Item004, ItemStatus::Belonging);
    if (state == "used") data.SaveItemStatus(ItemTypes::Item003, ItemStatus::Used);
    if (state == "used2") data.SaveItemStatus(ItemTypes::Item005, ItemStatus::Used);
    if (state == "clear") data.SaveFlagStatus(LogicFlags::LogicFlag001, LogicStatus::Clear);
    if (state == "talked") data.SaveFlagStatus(LogicFlags::LogicFlag002, LogicStatus::Clear);
    if (state == "flag3") data.SaveFlagStatus(LogicFlags::LogicFlag003, LogicStatus::Clear);
  }
  RoomFixture fx;
};

TEST_P(UpdateScreenTable, EnteringTheViewShowsWhatProgressSays) {
  const Case& c = GetParam();
  // View 01 carries the one behaviour under test and all the children any row points at. The
  // braces around the component are added here because Of leaves them out. The bare view 02 gives
  // the door behaviour's destination path something to find.
  fx.OpenViews("[{\"name\": \"01\", \"components\": [{" + c.component +
               "}], \"children\": " + kChildren + R"(}, {"name": "02"}])");
  // OpenViews has already put view 01 on the screen, drawn from empty progress, so the states come
  // too late for that first drawing. The expectations below rely on the move that follows.
  for (const std::string& state : c.states) Apply(state);
  // Re-entering redraws from progress alone.
  escape::RoomManager::Instance()->MoveRoom(fx.View("01")->GetComponent<escape::Room>());

  EXPECT_EQ(fx.SpriteOf("01"), c.sprite);
  for (const std::string& child : c.shown)
    EXPECT_TRUE(fx.Shown("01/" + child)) << child << " shown";
  for (const std::string& child : c.hidden)
    EXPECT_FALSE(fx.Shown("01/" + child)) << child << " hidden";
}

// The row's name replaces the default index, so a single row can be picked with a filter such as
// *UseAfterGet_Taken.
INSTANTIATE_TEST_SUITE_P(Behaviours, UpdateScreenTable, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
