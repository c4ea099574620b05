// Room behaviours that wait for or set a logic flag, side by side.
#include "game/rooms/flag_behaviours.h"

#include "game/progress/data_manager.h"

namespace escape {

// Each UpdateScreen here redraws a view from progress alone: it reads the flag, in some variants
// also the item's state, then picks one picture and switches the hotspots. No result is kept
// between calls, so a redraw is needed after a flag or item changes.
void FlagRoomManager::UpdateScreen() {
  const bool clear = DataManager::Instance()->IsClearFlag(flagParam.LogicFlag);
  ShowSprite(clear ? flagParam.AfterSprite : flagParam.BeforeSprite);
  SetShown(beforeInputUI, !clear);
  SetShown(afterInputUI, clear);
}

void FlagAfterUseRoomManager::UpdateScreen() {
  const bool usedUp = UsedUp();
  const bool clear = DataManager::Instance()->IsClearFlag(flagParam.LogicFlag);
  // The flag counts only after the use: if it is already Clear while the item is not used up,
  // BeforeSprite is still chosen.
  const engine::SpriteRef& chosen =
      !usedUp ? useParam.BeforeSprite : (clear ? flagParam.AfterSprite : useParam.AfterSprite);
  ShowSprite(chosen);
  SetShown(useParam.UseButton, chosen == useParam.BeforeSprite);
}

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

void UseAfterFlagRoomManager::UpdateScreen() {
  const bool clear = DataManager::Instance()->IsClearFlag(flagParam.LogicFlag);
  const bool usedUp = UsedUp();
  if (!clear) {
    ShowSprite(flagParam.BeforeSprite);
  } else {
    ShowSprite(usedUp ? useParam.AfterSprite : useParam.BeforeSprite);
  }
  SetShown(zoomLogicArea, !clear);
  // At most one of zoomLogicArea and UseButton is shown; with the flag clear and the item used up,
  // both are hidden.
  SetShown(useParam.UseButton, clear && !usedUp);
}

}  // namespace escape
