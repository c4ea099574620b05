// View 1-3, the lamp corner: the dark goes the moment the bulb goes in, not after the flicker.
#include "game/stages/tarnwell/tarnwell_01_03_manager.h"

namespace escape {

void Tarnwell_01_03_Manager::OnAnimeStart() { SetShown(beforeInputUI, false); }

}  // namespace escape
