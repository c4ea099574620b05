// The room graph: moves, arrows that follow the links, zoom hotspots, leaving for the title.
#include "game/rooms/room_manager.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/shell/game_manager.h"
#include "tests/unit/shell/stage_fixture.h"

using escape::ArrowButton;
using escape::Room;
using escape::RoomManager;
using testing_support::StageFixture;

namespace {

// Both prefixes end in a slash, so a name is appended as it stands; "01/Zoom" then reaches a child
// of a view.
constexpr const char* kViews = "Game/Screen/Play/Views/";
constexpr const char* kArrows = "Game/Screen/Play/CommonUI/";

// Counts activations of its view, so a redraw can be seen.
class EnableCounter : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "EnableCounter";
  int enables = 0;

 protected:
  void OnEnable() override { ++enables; }
};

// The constructor opens the stage and enters the game, so each test starts on view 01 with no
// previous view. GoogleTest builds a new fixture object for each test, so a test has to make for
// itself the moves it relies on.
class RoomManagerTest : public ::testing::Test {
 protected:
  RoomManagerTest() {
    fx.OpenStage();
    escape::GameManager::Instance()->ShowGame();
  }
  RoomManager& Rooms() { return *RoomManager::Instance(); }
  // The result of Find is used unchecked, so the name must be that of an existing view.
  Room* View(const std::string& name) { return fx.Find(kViews + name)->GetComponent<Room>(); }
  // Gives "" when no view is current, as after MoveTitle, so tests can compare a name without
  // handling null.
  std::string Current() {
    Room* room = Rooms().currentRoom.Get();
    return room ? room->gameObject()->Name() : "";
  }
  // Looks at these three views only, in this order. Expected lists must follow the order, and a
  // view added to the stage has to be added here to be noticed.
  std::vector<std::string> ActiveViews() {
    std::vector<std::string> names;
    for (const char* name : {"01", "02", "02_01"}) {
      if (fx.Find(kViews + std::string(name))->ActiveSelf()) names.push_back(name);
    }
    return names;
  }
  // Joins the active arrows in the fixed order Left, Down, Right with single spaces: for view 02,
  // "Left" comes first, then " Down" is appended, giving "Left Down". No arrow at all gives "".
  std::string ShownArrows() {
    std::string shown;
    for (const char* name : {"Left", "Down", "Right"}) {
      if (fx.Find(kArrows + std::string(name))->ActiveSelf())
        shown += shown.empty() ? name : std::string(" ") + name;
    }
    return shown;
  }
  StageFixture fx;
};

TEST_F(RoomManagerTest, EnteringTheGameShowsTheFirstViewWithNoPreviousView) {
  EXPECT_EQ(Current(), "01");
  EXPECT_EQ(ActiveViews(), std::vector<std::string>{"01"});
  EXPECT_EQ(Rooms().GetPreviousRoom(), "");
}

TEST_F(RoomManagerTest, ArrowsShowExactlyTheLinksOfTheCurrentView) {
  struct Case {
    const char* view;
    const char* arrows;
  };
  for (const Case& c : {Case{"01", "Right"}, Case{"02", "Left Down"}, Case{"02_01", ""}}) {
    Rooms().MoveRoom(View(c.view));
    EXPECT_EQ(ShownArrows(), c.arrows) << c.view;
    EXPECT_EQ(ActiveViews(), std::vector<std::string>{c.view});
  }
}

TEST_F(RoomManagerTest, TappingArrowsFollowsTheLinksAndRecordsTheViewLeft) {
  ASSERT_TRUE(fx.Tap(std::string(kArrows) + "Right"));
  EXPECT_EQ(Current(), "02");
  EXPECT_EQ(Rooms().GetPreviousRoom(), "01");
  ASSERT_TRUE(fx.Tap(std::string(kArrows) + "Down"));
  EXPECT_EQ(Current(), "02_01");
  EXPECT_EQ(Rooms().GetPreviousRoom(), "02");
  EXPECT_FALSE(fx.Tap(std::string(kArrows) + "Left")) << "hidden: 02_01 has no links";
}

TEST_F(RoomManagerTest, ADirectionWithoutANeighbourOrOutsideTheEnumerationDoesNothing) {
  Rooms().ChangeDirection(ArrowButton::Directions::Left);
  // One value above the enumerators and one below them: both must be ignored like a direction that
  // has no neighbour.
  Rooms().ChangeDirection(static_cast<ArrowButton::Directions>(7));
  Rooms().ChangeDirection(static_cast<ArrowButton::Directions>(-1));
  EXPECT_EQ(Current(), "01");
  EXPECT_EQ(Rooms().GetPreviousRoom(), "");
}

TEST_F(RoomManagerTest, MovingToTheCurrentViewRedrawsItAndRecordsItself) {
  fx.registry.Add<EnableCounter>();
  auto* counter = fx.Find(std::string(kViews) + "01")->AddComponent<EnableCounter>();
  // Read after the component was added, so an activation caused by adding it is not counted. The
  // difference of exactly 1 then belongs to the move alone.
  int before = counter->enables;
  Rooms().MoveRoom(View("01"));
  EXPECT_EQ(counter->enables, before + 1);
  EXPECT_EQ(Rooms().GetPreviousRoom(), "01");
  EXPECT_EQ(Current(), "01");
}

TEST_F(RoomManagerTest, AZoomHotspotJumpsToItsView) {
  ASSERT_TRUE(fx.Tap(std::string(kViews) + "01/Zoom"));
  EXPECT_EQ(Current(), "02_01");
  // The jump goes straight from 01 to 02_01, so the view recorded is 01 and not 02, the one the
  // arrows would have passed through.
  EXPECT_EQ(Rooms().GetPreviousRoom(), "01");
}

TEST_F(RoomManagerTest, MovingWithoutAViewIsRefusedAndChangesNothing) {
  // Moving first makes the state differ from a fresh start (current 02, previous 01), so a refused
  // move that reset either of them would be seen.
  Rooms().MoveRoom(View("02"));
  EXPECT_THROW(Rooms().MoveRoom(nullptr), std::invalid_argument);
  EXPECT_EQ(Current(), "02");
  EXPECT_EQ(Rooms().GetPreviousRoom(), "01");
  EXPECT_EQ(ActiveViews(), std::vector<std::string>{"02"});
}

TEST_F(RoomManagerTest, LeavingForTheTitleClosesTheViewAndTheNextEntryStartsAtTheFirstView) {
  Rooms().MoveRoom(View("02"));
  Rooms().MoveRoom(View("02_01"));
  Rooms().MoveTitle();
  EXPECT_TRUE(ActiveViews().empty());
  EXPECT_EQ(Current(), "");
  // The previous view is still 02, recorded on the move to 02_01. Going to the title clears the
  // current view without recording it.
  EXPECT_EQ(Rooms().GetPreviousRoom(), "02");
  Rooms().InitRoom();
  EXPECT_EQ(Current(), "01");
  EXPECT_EQ(Rooms().GetPreviousRoom(), "02") << "there was no current view to leave";
}

TEST_F(RoomManagerTest, ADisabledArrowKeepsItsPictureButTakesNoTap) {
  auto* right = fx.Find(std::string(kArrows) + "Right")->GetComponent<ArrowButton>();
  // The same tap fails while the arrow is disabled and works once it is enabled again, so the
  // refusal comes from the switch and not from a hidden or covered arrow.
  right->SetEnabled(false);
  EXPECT_FALSE(fx.Tap(std::string(kArrows) + "Right"));
  EXPECT_EQ(Current(), "01");
  right->SetEnabled(true);
  EXPECT_TRUE(fx.Tap(std::string(kArrows) + "Right"));
}

}  // namespace
