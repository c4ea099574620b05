// View 1-4, the mouse hole: the mouse's wish balloon until it has its photo, then the doorknob.
#include "game/stages/tarnwell/tarnwell_01_04_manager.h"

namespace escape {

void Tarnwell_01_04_Manager::UpdateScreen() {
  GetAfterUseRoomManager::UpdateScreen();
  SetShown(balloon, !WasItemUsed(useParam));
}

void Tarnwell_01_04_Manager::OnAnimeStart() { SetShown(balloon, false); }

}  // namespace escape
