// Stage settings of Ombrey.
#include "game/progress/ombrey_original_manager.h"

namespace escape {

std::vector<int32_t> OmbreyOriginalManager::showHintMessage() { return {kFirstHintId}; }

}  // namespace escape
