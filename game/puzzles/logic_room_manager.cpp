// A view that shows or hides objects by progress flags.
#include "game/puzzles/logic_room_manager.h"

namespace escape {

void LogicRoomManager::UpdateScreen() {
  ShowSprite(defaultSprite);
  for (const LogicParameter& param : logicParams) param.Show();
}

}  // namespace escape
