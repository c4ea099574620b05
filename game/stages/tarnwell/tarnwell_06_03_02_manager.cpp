// View 6-3-2, the computer's desktop: the family photo and the print icon.
#include "game/stages/tarnwell/tarnwell_06_03_02_manager.h"

#include "game/progress/data_manager.h"

namespace escape {

namespace {
// The desktop keeps no state of its own: a tap reads two saved facts, and the flag it may save is
// what makes the print appear in view 6-3-1.
constexpr LogicFlags kPrinted = LogicFlags::LogicFlag020;
constexpr ItemTypes kPaper = ItemTypes::Item022;
// OnEnable and OnDisable share this helper so that the handler removed is the same as the one
// added.
EventButton::ClickHandler TapAnimeHandler(Tarnwell_06_03_02_Manager* self) {
  return EventButton::ClickHandler::Of<&Tarnwell_06_03_02_Manager::TapAnime>(self);
}
}  // namespace

void Tarnwell_06_03_02_Manager::OnEnable() {
  BaseRoomManager::OnEnable();
  AddClickHandler(printerButton.Get(), TapAnimeHandler(this));
}

void Tarnwell_06_03_02_Manager::OnDisable() {
  RemoveClickHandler(printerButton.Get(), TapAnimeHandler(this));
}

void Tarnwell_06_03_02_Manager::TapAnime(EventButton* eventButton) {
  PlayHotspotSound(eventButton);
  DataManager* data = DataManager::Instance();
  // With the paper used, the first tap passes and saves the flag; a second tap finds it clear and
  // falls to the other animation.
  if (!data->IsClearFlag(kPrinted) && data->UsedItem(kPaper)) {
    data->SaveFlagStatus(kPrinted, LogicStatus::Clear);
    StartAnimation(animeOKParam);
  } else {
    StartAnimation(animeNGParam);
  }
}

void Tarnwell_06_03_02_Manager::UpdateScreen() {
  ShowSprite(onSprite);
  SetShown(printerButton, true);
}

}  // namespace escape
