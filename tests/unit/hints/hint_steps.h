// The hint tables of both stages written out as steps, in play order, for the tests.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/unit/hints/hint_progress.h"

namespace hint_testing {

// Steps 1 to 40 of each stage; the answer once every step is done is kept apart.
const std::vector<HintStep>& TarnwellSteps();
const std::vector<HintStep>& OmbreySteps();
inline const std::vector<int32_t> kTarnwellAllDone{156, 157};
inline const std::vector<int32_t> kOmbreyAllDone{155, 156};

}  // namespace hint_testing
