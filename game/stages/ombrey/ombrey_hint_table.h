// Ombrey's hint table, and the stage's OriginalManager that answers the hint dialog with it.
#pragma once

#include <cstdint>
#include <vector>

#include "game/hints/hint_table.h"
#include "game/progress/original_manager.h"

namespace escape {

class DataManager;

// The stage's steps in play order. HintFor(table, data) gives the first step not done: [hint] or
// [hint, answer], ids of the stage's text table (101 to 156); never empty. A step done out of order
// never hides an earlier one left undone. Only reads `data`.
const HintTable& OmbreyHintTable();
// HintFor(OmbreyHintTable(), data).
std::vector<int32_t> OmbreyHintMessage(const DataManager& data);

// The stage settings of Ombrey; its hint is the table's answer for the saved progress.
class OmbreyOriginalManager : public OriginalManager {
 public:
  static constexpr std::string_view kTypeName = "OmbreyOriginalManager";

  std::vector<int32_t> showHintMessage() override;
  std::vector<std::vector<int32_t>> EveryHintMessage() const override;
};

}  // namespace escape
