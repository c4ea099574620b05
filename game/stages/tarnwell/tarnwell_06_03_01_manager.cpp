// View 6-3-1, the printer's trays: load the paper at the back, take the print from the front.
#include "game/stages/tarnwell/tarnwell_06_03_01_manager.h"

#include "game/progress/data_manager.h"

namespace escape {

namespace {
// The trays are redrawn from saved progress alone, and this flag is the one the print icon in view
// 6-3-2 saves. Taps go to the base class's get and use helpers, and UpdateScreen then derives the
// picture and both hotspots from the same three facts.
constexpr LogicFlags kPrinted = LogicFlags::LogicFlag020;
using Handler = EventButton::ClickHandler;
}  // namespace

void Tarnwell_06_03_01_Manager::OnEnable() {
  BaseRoomManager::OnEnable();
  AddClickHandler(getCloth4Param.GetButton.Get(),
                  Handler::Of<&Tarnwell_06_03_01_Manager::GetItem>(this));
  AddClickHandler(useWoodParam.UseButton.Get(),
                  Handler::Of<&Tarnwell_06_03_01_Manager::UseItem>(this));
}

void Tarnwell_06_03_01_Manager::OnDisable() {
  // The handler is built anew here, so method and object must match the pair given in OnEnable for
  // the removal to find it.
  RemoveClickHandler(getCloth4Param.GetButton.Get(),
                     Handler::Of<&Tarnwell_06_03_01_Manager::GetItem>(this));
  RemoveClickHandler(useWoodParam.UseButton.Get(),
                     Handler::Of<&Tarnwell_06_03_01_Manager::UseItem>(this));
}

void Tarnwell_06_03_01_Manager::UseItem(EventButton* eventButton) {
  ClickUseButton(useWoodParam, eventButton);
}

void Tarnwell_06_03_01_Manager::GetItem(EventButton* eventButton) {
  ClickGetButton(getCloth4Param, eventButton);
}

void Tarnwell_06_03_01_Manager::UpdateScreen() {
  const DataManager* data = DataManager::Instance();
  const bool got = data->GotItem(getCloth4Param.ItemType);
  const bool printed = data->IsClearFlag(kPrinted);
  const bool used = WasItemUsed(useWoodParam);
  // Got is tested first because the printed flag stays clear after the pick-up; tested later, the
  // taken print would reappear in the tray.
  if (got) {
    ShowSprite(useWoodParam.BeforeSprite);
  } else if (printed) {
    ShowSprite(getCloth4Param.BeforeSprite);
  } else {
    ShowSprite(used ? useWoodParam.AfterSprite : useWoodParam.BeforeSprite);
  }
  // One hotspot needs used and the other needs its opposite, so the two are never shown together.
  SetShown(getCloth4Param.GetButton, printed && used && !got);
  SetShown(useWoodParam.UseButton, !used);
}

}  // namespace escape
