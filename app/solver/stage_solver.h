// The stage solver: plays a stage headless from a fresh save through every state a player can
// reach, and tells whether it can be cleared, how fast, and where a player could get stuck.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/options.h"

namespace escape::solver {

// One tap as the automation driver writes it: `tap PATH`, `slot N` or `arrow DIR`.
struct Tap {
  // Item: the slot that holds the item when the tap is made (written as that slot).
  enum class Kind { Object, Slot, Arrow, Item };
  Kind kind = Kind::Object;
  std::string target;  // object path, slot digit, left|down|right, or an item's name
  friend bool operator==(const Tap&, const Tap&) = default;
};

// A tap of the way with the time the game needs before the next one (its animations).
struct TimedTap {
  Tap tap;
  double waitSeconds = 0;
};

// A reachable state in a player's words, for reports.
struct StateSummary {
  std::string view;
  std::vector<std::string> held;      // items in the bar, slot order
  std::vector<std::string> used;      // items used up
  std::vector<std::string> flags;     // flags set
  std::vector<std::string> selected;  // "Item003 (selected)", "Item004 (zoomed)"
};

struct DeadEnd {
  std::vector<TimedTap> way;  // shortest taps from the first view into it
  std::string lastStep;       // the step that made the clear unreachable
  StateSummary state;
  long statesLikeIt = 0;  // dead-end states entered by the same step
};

struct Overflow {
  std::vector<TimedTap> way;  // shortest taps up to the refused tap, which is the last one
  std::string item;           // what would have needed the seventh slot
  StateSummary state;         // the state in which the tap was refused
};

struct SolveResult {
  bool started = false;            // the stage loaded and its first view showed
  std::string error;               // why it could not start, or a solver fault
  bool complete = false;           // every reachable state was explored (no cap reached)
  bool cleared = false;            // the clear dialog can be reached
  std::vector<TimedTap> clearWay;  // the shortest way there, from the first view
  long clearTaps = 0;
  std::vector<DeadEnd> deadEnds;  // one per step that leads into dead ends
  long deadStates = 0;            // every reachable state from which the clear is out of reach
  std::vector<Overflow> overflows;
  long states = 0;  // distinct states explored
  long edges = 0;   // moves tried
  double seconds = 0;
  long pickUpsTakenAtOnce = 0;      // states explored only through a plain pick-up
  long restoreMismatches = 0;       // restores that did not give back the recorded state (a fault)
  double titleWaitSeconds = 0;      // from the scene's load to its Start button
  std::vector<TimedTap> startTaps;  // from the title to the first view
};

// Plays options.solveStage (a scene of options.profile.contentDir) in-process, headless, with
// saves in memory. Puzzle inputs are explored as the scene's configured answers (see the .cpp).
SolveResult Solve(const AppOptions& options);

// The way to the clear as an automation script: the scene, the start, each tap and wait, and
// a closing expectation that the clear dialog is open.
std::string ClearScript(const SolveResult& result, const std::string& stage);

// The report printed by `escape --solve`; the exit status is 0 only for a stage that can be
// cleared from every reachable state, with no state needing a seventh slot.
std::string Report(const SolveResult& result, const std::string& stage);
int ExitStatus(const SolveResult& result);

}  // namespace escape::solver
