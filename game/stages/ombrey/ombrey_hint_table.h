// Ombrey's hint table, and the stage's OriginalManager that answers the hint dialog with it.
#pragma once

#include <cstdint>
#include <vector>

#include "game/progress/original_manager.h"

namespace escape {

class DataManager;

// The steps of the stage in play order, each one test of saved progress; the first step the
// player has not done decides. Returns [hint] or [hint, answer], ids of the stage's text table
// (101 to 156); never empty. A step done out of order never hides an earlier one left undone.
// Only reads `data`.
std::vector<int32_t> OmbreyHintMessage(const DataManager& data);

// The stage settings of Ombrey; its hint is the table's answer for the saved progress.
class OmbreyOriginalManager : public OriginalManager {
 public:
  static constexpr std::string_view kTypeName = "OmbreyOriginalManager";

  std::vector<int32_t> showHintMessage() override;
};

}  // namespace escape
