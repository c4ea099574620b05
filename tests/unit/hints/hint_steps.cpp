// The hint tables of both stages as steps for the tests, read from the tables themselves: the
// tests check what every table must do, not what one says.
#include "tests/unit/hints/hint_steps.h"

#include "game/stages/ombrey/ombrey_hint_table.h"
#include "game/stages/tarnwell/tarnwell_hint_table.h"

namespace hint_testing {

namespace {

Deed DeedFor(const escape::HintCondition& condition) {
  switch (condition.kind) {
    case escape::HintCondition::Kind::Got:
      return {Deed::Kind::Get, condition.id};
    case escape::HintCondition::Kind::Used:
      return {Deed::Kind::Use, condition.id};
    case escape::HintCondition::Kind::Cleared:
      break;
  }
  return {Deed::Kind::Clear, condition.id};
}

// Step, what doing it saves, and the ids the table gives while it is the first step not done.
std::vector<HintStep> StepsOf(const escape::HintTable& table) {
  std::vector<HintStep> steps;
  for (const escape::HintStep& row : table.steps) {
    HintStep step{static_cast<int>(steps.size()) + 1, {}, row.texts};
    for (const escape::HintCondition& condition : row.done)
      step.deeds.push_back(DeedFor(condition));
    steps.push_back(std::move(step));
  }
  return steps;
}

}  // namespace

const std::vector<HintStep>& TarnwellSteps() {
  static const std::vector<HintStep> steps = StepsOf(escape::TarnwellHintTable());
  return steps;
}

const std::vector<HintStep>& OmbreySteps() {
  static const std::vector<HintStep> steps = StepsOf(escape::OmbreyHintTable());
  return steps;
}

const std::vector<int32_t>& TarnwellAllDone() { return escape::TarnwellHintTable().allDone; }
const std::vector<int32_t>& OmbreyAllDone() { return escape::OmbreyHintTable().allDone; }

}  // namespace hint_testing
