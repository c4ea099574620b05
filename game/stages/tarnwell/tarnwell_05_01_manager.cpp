// View 5-1, the knobless door of the attic bedroom, with the wall cupboard beside it.
#include "game/stages/tarnwell/tarnwell_05_01_manager.h"

namespace escape {

void Tarnwell_05_01_Manager::UpdateScreen() {
  UseRoomManager::UpdateScreen();
  logicParam.Show();
}

}  // namespace escape
