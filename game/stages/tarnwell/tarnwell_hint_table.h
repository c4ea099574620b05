// Tarnwell's hint table, and the stage's OriginalManager that answers the hint dialog with it.
#pragma once

#include <cstdint>
#include <vector>

#include "game/progress/original_manager.h"

namespace escape {

class DataManager;

// The steps of the stage in play order, each one test of saved progress; the first step the
// player has not done decides. Returns [hint] or [hint, answer], ids of the stage's text table
// (101 to 157); never empty. A step done out of order never hides an earlier one left undone.
// Only reads `data`.
std::vector<int32_t> TarnwellHintMessage(const DataManager& data);

// The stage settings of Tarnwell; its hint is the table's answer for the saved progress.
class TarnwellOriginalManager : public OriginalManager {
 public:
  static constexpr std::string_view kTypeName = "TarnwellOriginalManager";

  std::vector<int32_t> showHintMessage() override;
};

}  // namespace escape
