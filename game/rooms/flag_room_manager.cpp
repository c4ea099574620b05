// A view that changes once a flag is Clear; it takes no taps of its own.
#include "game/rooms/flag_room_manager.h"

#include "game/progress/data_manager.h"

namespace escape {

void FlagRoomManager::UpdateScreen() {
  const bool clear = DataManager::Instance()->IsClearFlag(flagParam.LogicFlag);
  ShowSprite(clear ? flagParam.AfterSprite : flagParam.BeforeSprite);
  SetShown(beforeInputUI, !clear);
  SetShown(afterInputUI, clear);
}

}  // namespace escape
