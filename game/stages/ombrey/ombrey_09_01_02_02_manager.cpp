// View 9-1-2-2, the dolls' tea shelf over Posy's toy chest.
#include "game/stages/ombrey/ombrey_09_01_02_02_manager.h"

#include "game/progress/data_manager.h"

namespace escape {

void Ombrey_09_01_02_02_Manager::UpdateScreen() {
  LogicRoomManager::UpdateScreen();
  ShowSprite(DataManager::Instance()->GotItem(ItemTypes::Item008) ? afterSprite : beforeSprite);
}

}  // namespace escape
