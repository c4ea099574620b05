// Tarnwell's hint table, and the stage's OriginalManager that answers the hint dialog with it.
#pragma once

#include <cstdint>
#include <vector>

#include "game/hints/hint_table.h"
#include "game/progress/original_manager.h"

namespace escape {

class DataManager;

// The stage's steps in play order. HintFor(table, data) gives the first step not done: [hint] or
// [hint, answer], ids of the stage's text table (101 to 157); never empty. A step done out of order
// never hides an earlier one left undone. Only reads `data`.
const HintTable& TarnwellHintTable();
// HintFor(TarnwellHintTable(), data).
std::vector<int32_t> TarnwellHintMessage(const DataManager& data);

// The stage settings of Tarnwell; its hint is the table's answer for the saved progress.
class TarnwellOriginalManager : public OriginalManager {
 public:
  static constexpr std::string_view kTypeName = "TarnwellOriginalManager";

  std::vector<int32_t> showHintMessage() override;
  std::vector<std::vector<int32_t>> EveryHintMessage() const override;
};

}  // namespace escape
