// A use whose result changes again once a flag is Clear.
#include "game/rooms/flag_after_use_room_manager.h"

#include "game/progress/data_manager.h"

namespace escape {

void FlagAfterUseRoomManager::UpdateScreen() {
  const bool usedUp = UsedUp();
  const bool clear = DataManager::Instance()->IsClearFlag(flagParam.LogicFlag);
  const engine::SpriteRef& chosen =
      !usedUp ? useParam.BeforeSprite : (clear ? flagParam.AfterSprite : useParam.AfterSprite);
  ShowSprite(chosen);
  SetShown(useParam.UseButton, chosen == useParam.BeforeSprite);
}

}  // namespace escape
