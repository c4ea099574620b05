// The hint tables of both stages as steps, in play order, for the tests.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/unit/hints/hint_progress.h"

namespace hint_testing {

// Every step of each stage's table; the answer once every step is done is kept apart.
const std::vector<HintStep>& TarnwellSteps();
const std::vector<HintStep>& OmbreySteps();
const std::vector<int32_t>& TarnwellAllDone();
const std::vector<int32_t>& OmbreyAllDone();

}  // namespace hint_testing
