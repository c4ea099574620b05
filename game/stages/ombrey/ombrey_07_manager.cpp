// Room 7, the river bank: the bucket on the landing stage, and the barrier once the toll is paid.
#include "game/stages/ombrey/ombrey_07_manager.h"

#include "game/stages/ombrey/ombrey_coins.h"

namespace escape {

void Ombrey_07_Manager::UpdateScreen() {
  GetRoomManager::UpdateScreen();
  if (TollPaid()) ShowSprite(after2Sprite);
}

}  // namespace escape
