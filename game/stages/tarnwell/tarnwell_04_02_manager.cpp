// View 4-2, the side of the magic cabinet: fit the crank, then press the button that opens it.
#include "game/stages/tarnwell/tarnwell_04_02_manager.h"

#include "game/progress/data_manager.h"

namespace escape {

namespace {
// Views 4-3 and room 4 read this same flag to draw the open cabinet, so it must be changed in all
// three places together.
constexpr LogicFlags kCabinetOpen = LogicFlags::LogicFlag007;
using Handler = EventButton::ClickHandler;
}  // namespace

void Tarnwell_04_02_Manager::OnEnable() {
  BaseRoomManager::OnEnable();
  AddClickHandler(useParam.UseButton.Get(), Handler::Of<&Tarnwell_04_02_Manager::UseItem>(this));
  AddClickHandler(pushButton.Get(), Handler::Of<&Tarnwell_04_02_Manager::Push>(this));
}

void Tarnwell_04_02_Manager::OnDisable() {
  RemoveClickHandler(useParam.UseButton.Get(), Handler::Of<&Tarnwell_04_02_Manager::UseItem>(this));
  RemoveClickHandler(pushButton.Get(), Handler::Of<&Tarnwell_04_02_Manager::Push>(this));
}

void Tarnwell_04_02_Manager::UseItem(EventButton* eventButton) {
  ClickUseButton(useParam, eventButton);
}

void Tarnwell_04_02_Manager::Push(EventButton* eventButton) {
  PlayHotspotSound(eventButton);
  // Saved before the animation starts, so leaving the view midway still counts as pushed and the
  // next entry shows pushedSprite.
  DataManager::Instance()->SaveFlagStatus(kCabinetOpen, LogicStatus::Clear);
  StartAnimation(animeList);
}

void Tarnwell_04_02_Manager::UpdateScreen() {
  const bool used = WasItemUsed(useParam);
  const bool pushed = DataManager::Instance()->IsClearFlag(kCabinetOpen);
  // The push outranks the use, because the item stays used after it and would otherwise bring back
  // the after-picture.
  if (pushed) {
    ShowSprite(pushedSprite);
  } else {
    ShowSprite(used ? useParam.AfterSprite : useParam.BeforeSprite);
  }
  SetShown(useParam.UseButton, !used);
  // The view moves through three states: item not used, only the use hotspot; used, only
  // pushButton; pushed, neither. pushButton needs the use first, so the flag cannot be saved from
  // here before the crank is fitted.
  SetShown(pushButton, used && !pushed);
}

}  // namespace escape
