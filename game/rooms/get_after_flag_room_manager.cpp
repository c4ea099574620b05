// A pick-up that appears only once a flag is Clear (a puzzle behind it solved).
#include "game/rooms/get_after_flag_room_manager.h"

#include "game/progress/data_manager.h"

namespace escape {

void GetAfterFlagRoomManager::UpdateScreen() {
  const bool clear = DataManager::Instance()->IsClearFlag(flagParam.LogicFlag);
  const bool got = Got();
  if (!clear) {
    ShowSprite(flagParam.BeforeSprite);
  } else {
    ShowSprite(got ? getParam.AfterSprite : getParam.BeforeSprite);
  }
  SetShown(zoomLogicArea, !clear);
  SetShown(getParam.GetButton, clear && !got);
}

}  // namespace escape
