// A use that is offered only once a flag is Clear.
#include "game/rooms/use_after_flag_room_manager.h"

#include "game/progress/data_manager.h"

namespace escape {

void UseAfterFlagRoomManager::UpdateScreen() {
  const bool clear = DataManager::Instance()->IsClearFlag(flagParam.LogicFlag);
  const bool usedUp = UsedUp();
  if (!clear) {
    ShowSprite(flagParam.BeforeSprite);
  } else {
    ShowSprite(usedUp ? useParam.AfterSprite : useParam.BeforeSprite);
  }
  SetShown(zoomLogicArea, !clear);
  SetShown(useParam.UseButton, clear && !usedUp);
}

}  // namespace escape
