// Ombrey's hint table: which hint, and for some steps which answer, fits the saved progress.
#pragma once

#include <cstdint>
#include <vector>

namespace escape {

class DataManager;

// The steps of the stage in play order, each one test of saved progress; the first step the
// player has not done decides. Returns [hint] or [hint, answer], ids of the stage's text table
// (101 to 156); never empty. A step done out of order never hides an earlier one left undone.
// Only reads `data`.
std::vector<int32_t> OmbreyHintMessage(const DataManager& data);

}  // namespace escape
