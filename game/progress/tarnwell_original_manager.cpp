// Stage settings of Tarnwell.
#include "game/progress/tarnwell_original_manager.h"

namespace escape {

std::vector<int32_t> TarnwellOriginalManager::showHintMessage() { return {kFirstHintId}; }

}  // namespace escape
