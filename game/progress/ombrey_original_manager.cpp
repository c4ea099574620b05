// Stage settings of Ombrey: the hint for the current progress comes from the stage's hint table.
#include "game/progress/ombrey_original_manager.h"

#include "game/hints/ombrey_hint_table.h"
#include "game/progress/data_manager.h"

namespace escape {

std::vector<int32_t> OmbreyOriginalManager::showHintMessage() {
  return OmbreyHintMessage(*DataManager::Instance());
}

}  // namespace escape
