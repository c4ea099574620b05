// View 7-1, the end of the footbridge: the striped barrier, down or raised.
#include "game/stages/ombrey/ombrey_07_01_manager.h"

#include "game/stages/ombrey/ombrey_coins.h"

namespace escape {

void Ombrey_07_01_Manager::UpdateScreen() { ShowSprite(TollPaid() ? afterSprite : beforeSprite); }

}  // namespace escape
