// Room 8, the orchard across the river: the fruit picker in the grass, the apple in the tree.
#include "game/stages/ombrey/ombrey_08_manager.h"

#include "game/progress/data_manager.h"

namespace escape {

void Ombrey_08_Manager::UpdateScreen() {
  GetRoomManager::UpdateScreen();
  SetShown(appleImage, DataManager::Instance()->GotItem(ItemTypes::Item009));
}

}  // namespace escape
