// View 1-5, the front door: the chain drops as the key turns, then on to the porch lock.
#include "game/stages/tarnwell/tarnwell_01_05_manager.h"

namespace escape {

void Tarnwell_01_05_Manager::OnAnimeStart() { SetShown(beforeInputUI, false); }

}  // namespace escape
