// View 6-3, the study desk: plug the computer in, log in, then its desktop.
#include "game/stages/tarnwell/tarnwell_06_03_manager.h"

#include "game/progress/data_manager.h"

namespace escape {

void Tarnwell_06_03_Manager::UpdateScreen() {
  UseRoomManager::UpdateScreen();
  const bool used = WasItemUsed(useParam);
  const bool passed = DataManager::Instance()->IsClearFlag(LogicFlags::LogicFlag019);
  if (passed) ShowSprite(after2Sprite);
  SetShown(zoomLogin, used && !passed);
  SetShown(zoomButton, passed);
}

}  // namespace escape
