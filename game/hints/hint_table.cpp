// A stage's hint table, judged against saved progress.
#include "game/hints/hint_table.h"

#include "game/progress/data_manager.h"

namespace escape {

bool Holds(const HintCondition& condition, const DataManager& data) {
  switch (condition.kind) {
    case HintCondition::Kind::Got:
      return data.GotItem(static_cast<ItemTypes>(condition.id));
    case HintCondition::Kind::Used:
      return data.UsedItem(static_cast<ItemTypes>(condition.id));
    case HintCondition::Kind::Cleared:
      return data.IsClearFlag(static_cast<LogicFlags>(condition.id));
  }
  return false;
}

std::vector<int32_t> HintFor(const HintTable& table, const DataManager& data) {
  for (const HintStep& step : table.steps) {
    bool done = true;
    // Read every condition: a step whose items can be handed over in any order asks all of them.
    for (const HintCondition& condition : step.done) done = Holds(condition, data) && done;
    if (!done) return step.texts;
  }
  return table.allDone;
}

std::vector<std::vector<int32_t>> EveryHint(const HintTable& table) {
  std::vector<std::vector<int32_t>> out;
  for (const HintStep& step : table.steps) out.push_back(step.texts);
  out.push_back(table.allDone);
  return out;
}

}  // namespace escape
