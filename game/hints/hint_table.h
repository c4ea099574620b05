// A stage's hint table: its steps in play order, each what saved progress it waits for and the
// hint (with, for some, the answer) it gives while it is the first step not done.
#pragma once

#include <cstdint>
#include <vector>

#include "game/progress/progress_enums.h"

namespace escape {

class DataManager;

// One saved fact a step waits for.
struct HintCondition {
  enum class Kind { Got, Used, Cleared };
  Kind kind;
  int32_t id;  // an ItemTypes value for Got and Used, a LogicFlags value for Cleared

  static HintCondition Got(ItemTypes item) { return {Kind::Got, static_cast<int32_t>(item)}; }
  static HintCondition Used(ItemTypes item) { return {Kind::Used, static_cast<int32_t>(item)}; }
  static HintCondition Cleared(LogicFlags flag) {
    return {Kind::Cleared, static_cast<int32_t>(flag)};
  }
};

// Done when every condition holds.
struct HintStep {
  std::vector<HintCondition> done;
  std::vector<int32_t> texts;  // [hint] or [hint, answer]: ids of the stage's text table
};

struct HintTable {
  std::vector<HintStep> steps;
  std::vector<int32_t> allDone;  // what the dialog says once every step is done
};

bool Holds(const HintCondition& condition, const DataManager& data);

// The texts of the first step not done, else allDone. Every condition of a step is read before
// the step is judged; only reads `data`.
std::vector<int32_t> HintFor(const HintTable& table, const DataManager& data);

// Every answer HintFor can give: each step's texts, then allDone.
std::vector<std::vector<int32_t>> EveryHint(const HintTable& table);

}  // namespace escape
