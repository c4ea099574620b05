// What `escape --solve` prints and writes: the report and the way to the clear as a script.
#include <cmath>
#include <cstdio>
#include <sstream>

#include "app/solver/stage_solver.h"

namespace escape::solver {
namespace {

// Turns a SolveResult into a report, a replayable script and an exit status. ClearScript and
// Report share Line for the wording of a tap, but only the script carries the waits between taps.
// Nothing here prints or changes the result: the public functions return a string or a number, and
// the helpers return text or append to the caller's stream.
std::string Line(const Tap& tap) {
  switch (tap.kind) {
    case Tap::Kind::Slot:
      return "slot " + tap.target;
    case Tap::Kind::Arrow:
      return "arrow " + tap.target;
    case Tap::Kind::Item:
      // An item has no fixed slot, so this becomes a script comment rather than a command. The
      // solver's replays record the slot that was really tapped, so their ways do not come here.
      return "# the slot holding " + tap.target;
    case Tap::Kind::Object:
      break;
  }
  return "tap " + tap.target;
}

// Rounded up to a thousandth, which the driver turns back into the same number of frames.
std::string Seconds(double seconds) {
  // 1/60 s is 16.667 thousandths and becomes "0.017". The small subtraction keeps an exact value
  // such as 0.25 at "0.250" when floating-point error puts it just above 250.
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", std::ceil(seconds * 1000 - 1e-6) / 1000);
  return text;
}

void Way(std::ostringstream& out, const std::vector<TimedTap>& way) {
  out << "    ";
  for (size_t i = 0; i < way.size(); ++i) out << (i ? "; " : "") << Line(way[i].tap);
  out << "\n";
}

// The word for an empty list keeps State's sentence readable: "holding nothing; used nothing".
std::string Join(const std::vector<std::string>& words) {
  if (words.empty()) return "nothing";
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
  return out;
}

void State(std::ostringstream& out, const StateSummary& s) {
  out << "    in view " << s.view << ", holding " << Join(s.held);
  if (!s.selected.empty()) out << " (" << Join(s.selected) << ")";
  out << "; used " << Join(s.used) << "; flags " << Join(s.flags) << "\n";
}

}  // namespace

// Expects a cleared result and does not check for it: clearTaps and clearWay are filled only when
// a clear was found.
std::string ClearScript(const SolveResult& result, const std::string& stage) {
  std::ostringstream out;
  // Once plain gains were taken at once, other orders went untried, so the script claims only a
  // short way. The count leaves out the taps on the title.
  out << "# " << (result.pickUpsTakenAtOnce > 0 ? "A short" : "The shortest")
      << " way to the clear of " << stage << " (" << result.clearTaps
      << " taps from the first view), written by escape --solve " << stage << ".\n";
  out << "scene " << stage << "\n";
  if (result.titleWaitSeconds > 0) out << "wait " << Seconds(result.titleWaitSeconds) << "\n";
  auto emit = [&out](const TimedTap& t) {
    out << Line(t.tap) << "\n";
    // The wait follows its tap, so that the next tap comes after the animations have ended.
    if (t.waitSeconds > 0) out << "wait " << Seconds(t.waitSeconds) << "\n";
  };
  for (const TimedTap& t : result.startTaps) emit(t);
  for (const TimedTap& t : result.clearWay) emit(t);
  // Ends the script with a check of its outcome, not just the last tap.
  out << "expect dialogs contains \"clear\"\n";
  return out.str();
}

std::string Report(const SolveResult& r, const std::string& stage) {
  std::ostringstream out;
  // A stage that did not start has no counts to show, so only the reason is reported.
  if (!r.started) {
    out << stage << ": cannot be played: " << r.error << "\n";
    return out.str();
  }
  if (r.cleared) {
    out << stage << ": the clear can be reached in " << r.clearTaps << " taps";
    // Pick-ups taken as soon as found fix the order they are collected in, which can cost taps.
    if (r.pickUpsTakenAtOnce > 0) out << " (pick-ups taken as found; --solve-every-order: fewest)";
    out << "\n";
  } else if (r.complete) {
    // Only a complete search can say this. One stopped at the state limit may have missed the
    // clear, hence the weaker wording below.
    out << stage << ": the clear cannot be reached\n";
  } else {
    out << stage << ": the clear was not reached in " << r.states << " states\n";
  }
  char speed[96];
  // 5000 states in 2.5 seconds print as "2.50 s (2000 states/s)"; a time of zero prints a rate of
  // 0 instead of dividing by it.
  std::snprintf(speed, sizeof speed, "%.2f s (%.0f states/s)", r.seconds,
                r.seconds > 0 ? static_cast<double>(r.states) / r.seconds : 0.0);
  out << "explored " << r.states << " states and " << r.edges << " moves in " << speed << "\n";
  out << "states left at once by a plain gain: " << r.pickUpsTakenAtOnce << "\n";
  if (!r.complete)
    out << "gave up: more states than --solve-max-states; the findings are partial\n";
  // In a partial search a state may lack a way on just because it was not explored, and without a
  // clear no state leads to one, so dead ends are listed only when both hold.
  if (r.complete && r.cleared) {
    if (r.deadEnds.empty()) {
      out << "dead ends: none\n";
    } else {
      out << "dead ends: " << r.deadStates
          << " reachable states cannot reach the clear, entered by " << r.deadEnds.size()
          << " step(s):\n";
      for (const DeadEnd& d : r.deadEnds) {
        // Counts only the states entered directly from one that could still reach the clear, so
        // these numbers can add up to less than deadStates.
        out << "  " << d.lastStep << " (" << d.statesLikeIt << " state(s)); shortest way in, "
            << d.way.size() << " taps:\n";
        Way(out, d.way);
        State(out, d.state);
      }
    }
  }
  if (r.overflows.empty()) {
    out << "bar: never more than six items\n";
  } else {
    for (const Overflow& o : r.overflows) {
      out << "bar full: " << o.item << " would need a seventh slot; shortest way, " << o.way.size()
          << " taps:\n";
      Way(out, o.way);
      // The state is the one before the refused item, while the way above already includes the
      // move that was refused.
      State(out, o.state);
    }
  }
  if (r.restoreMismatches > 0)
    out << "solver fault: " << r.restoreMismatches
        << " restore(s) did not give back the recorded state\n";
  if (!r.error.empty()) out << "error: " << r.error << "\n";
  return out.str();
}

int ExitStatus(const SolveResult& r) {
  // Stricter than being able to clear the stage: a clear in 40 taps still gives 1 if the search
  // was cut short or a single full bar was found.
  bool ok = r.started && r.complete && r.cleared && r.deadEnds.empty() && r.overflows.empty() &&
            r.restoreMismatches == 0 && r.error.empty();
  return ok ? 0 : 1;
}

}  // namespace escape::solver
