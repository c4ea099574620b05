// The stage solver on fixture stages whose state spaces are small enough to work out by hand
// (tests/fixtures/solver/make_scenes.py draws them).
#include "app/solver/stage_solver.h"

#include <sstream>

#include <gtest/gtest.h>

#include "app/game_session.h"
#include "engine/automation/driver.h"

namespace {

using escape::solver::SolveResult;
using escape::solver::Tap;

escape::solver::SolveResult SolveFixture(const std::string& stage, bool everyOrder = false) {
  std::string error;
  std::vector<std::string> args{"--solve", stage, "--content-dir", ESCAPE_TEST_FIXTURES "/solver"};
  if (everyOrder) args.push_back("--solve-every-order");
  auto options = escape::ParseOptions(args, &error);
  EXPECT_TRUE(options) << error;
  return escape::solver::Solve(*options);
}

std::vector<std::string> Lines(const std::vector<escape::solver::TimedTap>& way) {
  std::vector<std::string> out;
  for (const auto& t : way) {
    out.push_back((t.tap.kind == Tap::Kind::Slot    ? "slot "
                   : t.tap.kind == Tap::Kind::Arrow ? "arrow "
                                                    : "tap ") +
                  t.tap.target);
  }
  return out;
}

// Plays a script through the automation driver in a fresh game, as `escape --headless` would.
int Replay(const std::string& script, std::string* errors) {
  std::string error;
  auto options = escape::ParseOptions(
      {"--headless", "--script", "-", "--content-dir", ESCAPE_TEST_FIXTURES "/solver"}, &error);
  options->saveInMemory = true;
  escape::GameSession session(*options);
  std::ostringstream out, err;
  engine::Driver driver(session.Engine(), out, err);
  session.InstallAutomation(driver);
  std::istringstream in(script);
  int status = driver.Run(in);
  *errors = err.str();
  return status;
}

TEST(StageSolver, FindsTheShortestClearAndWritesItAsAScriptTheDriverReplays) {
  SolveResult r = SolveFixture("Clearable");
  ASSERT_TRUE(r.started) << r.error;
  EXPECT_TRUE(r.complete);
  EXPECT_TRUE(r.cleared);
  EXPECT_EQ(r.clearTaps, 4);
  EXPECT_EQ(Lines(r.clearWay),
            (std::vector<std::string>{"tap Game/Screen/Play/Views/01/Shelf/Take", "arrow right",
                                      "slot 0", "tap Game/Screen/Play/Views/02/Door/Spot"}));
  EXPECT_TRUE(r.deadEnds.empty());
  EXPECT_TRUE(r.overflows.empty());
  EXPECT_EQ(r.restoreMismatches, 0);
  EXPECT_GT(r.states, 1);
  EXPECT_EQ(escape::solver::ExitStatus(r), 0);

  const std::string script = escape::solver::ClearScript(r, "Clearable");
  EXPECT_NE(script.find("expect dialogs contains \"clear\""), std::string::npos);
  std::string errors;
  EXPECT_EQ(Replay(script, &errors), 0) << errors << script;
  // Without its last tap the way does not reach the clear, so the replay's check has teeth.
  std::string cut = script;
  cut.erase(cut.find("tap Game/Screen/Play/Views/02/Door/Spot"),
            std::string("tap Game/Screen/Play/Views/02/Door/Spot").size());
  EXPECT_EQ(Replay(cut, &errors), 1);
}

TEST(StageSolver, ReportsTheShortestWayIntoADeadEnd) {
  SolveResult r = SolveFixture("DeadEnd");
  ASSERT_TRUE(r.started) << r.error;
  EXPECT_TRUE(r.cleared);
  EXPECT_EQ(r.clearTaps, 3);
  ASSERT_EQ(r.deadEnds.size(), 1u);
  EXPECT_EQ(Lines(r.deadEnds[0].way),
            (std::vector<std::string>{"tap Game/Screen/Play/Views/01/Shelf/Take", "slot 0",
                                      "tap Game/Screen/Play/Views/01/Lamp/Use"}));
  EXPECT_EQ(r.deadEnds[0].state.used, (std::vector<std::string>{"Item019"}));
  EXPECT_EQ(r.deadStates, 1);
  EXPECT_EQ(escape::solver::ExitStatus(r), 1);
  const std::string report = escape::solver::Report(r, "DeadEnd");
  EXPECT_NE(report.find("dead ends: 1 reachable states cannot reach the clear"), std::string::npos)
      << report;
}

TEST(StageSolver, SaysSoWhenTheClearCanNeverBeReached) {
  SolveResult r = SolveFixture("Never");
  ASSERT_TRUE(r.started) << r.error;
  EXPECT_TRUE(r.complete);
  EXPECT_FALSE(r.cleared);
  EXPECT_EQ(escape::solver::ExitStatus(r), 1);
  EXPECT_NE(escape::solver::Report(r, "Never").find("Never: the clear cannot be reached"),
            std::string::npos);
}

TEST(StageSolver, FindsTheStateThatWouldNeedASeventhSlot) {
  SolveResult r = SolveFixture("Overflow");
  ASSERT_TRUE(r.started) << r.error;
  // The door takes the first item: taken sixth it opens; taken seventh it is refused.
  EXPECT_TRUE(r.cleared);
  ASSERT_FALSE(r.overflows.empty());
  bool doorItemRefused = false;
  for (const auto& o : r.overflows) {
    EXPECT_EQ(o.state.held.size(), 6u);
    EXPECT_EQ(o.way.size(), 7u) << "six taken, then the refused seventh";
    doorItemRefused = doorItemRefused || o.item == "Item004";
  }
  EXPECT_TRUE(doorItemRefused);
  ASSERT_EQ(r.deadEnds.size(), 1u) << "six other things taken: the door's item can never follow";
  EXPECT_EQ(r.deadEnds[0].state.held.size(), 6u);
  EXPECT_EQ(escape::solver::ExitStatus(r), 1);
}

// Taking plain pick-ups at once may fix the order they are collected in, never what can be
// reached: the same clear, dead ends and full bars as the search that tries every order, and a
// way that is never shorter than the shortest.
TEST(StageSolver, TakingPickUpsAtOnceFindsWhatTryingEveryOrderFinds) {
  for (const char* stage : {"Clearable", "DeadEnd", "Never", "Overflow"}) {
    SCOPED_TRACE(stage);
    SolveResult reduced = SolveFixture(stage);
    SolveResult every = SolveFixture(stage, true);
    ASSERT_TRUE(every.complete);
    EXPECT_EQ(every.pickUpsTakenAtOnce, 0);
    EXPECT_EQ(reduced.cleared, every.cleared);
    EXPECT_EQ(reduced.deadEnds.empty(), every.deadEnds.empty());
    EXPECT_EQ(reduced.overflows.empty(), every.overflows.empty());
    EXPECT_EQ(escape::solver::ExitStatus(reduced), escape::solver::ExitStatus(every));
    if (every.cleared) {
      EXPECT_LE(every.clearTaps, reduced.clearTaps);
    }
    EXPECT_GE(every.states, reduced.states);
  }
}

TEST(StageSolver, ASceneThatIsNoStageIsRefusedWithItsReason) {
  SolveResult r = SolveFixture("NoSuchStage");
  EXPECT_FALSE(r.started);
  EXPECT_NE(r.error.find("cannot load scene 'NoSuchStage'"), std::string::npos) << r.error;
  EXPECT_EQ(escape::solver::ExitStatus(r), 1);
}

}  // namespace
