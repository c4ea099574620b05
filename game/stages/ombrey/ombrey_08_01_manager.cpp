// View 8-1, the old apple tree and the mill gate in the hedge.
#include "game/stages/ombrey/ombrey_08_01_manager.h"

#include "game/progress/data_manager.h"

namespace escape {

void Ombrey_08_01_Manager::UpdateScreen() {
  LogicRoomManager::UpdateScreen();
  SetShown(appleImage, DataManager::Instance()->GotItem(ItemTypes::Item009));
}

}  // namespace escape
