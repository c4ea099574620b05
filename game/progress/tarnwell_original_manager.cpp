// Stage settings of Tarnwell: the hint for the current progress comes from the stage's hint table.
#include "game/progress/tarnwell_original_manager.h"

#include "game/hints/tarnwell_hint_table.h"
#include "game/progress/data_manager.h"

namespace escape {

std::vector<int32_t> TarnwellOriginalManager::showHintMessage() {
  return TarnwellHintMessage(*DataManager::Instance());
}

}  // namespace escape
