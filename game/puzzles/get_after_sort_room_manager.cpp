// A sort puzzle view whose solve uncovers an item to pick up in place of the plates.
#include "game/puzzles/get_after_sort_room_manager.h"

#include "game/progress/data_manager.h"

namespace escape {

namespace {
// Ties the pick-up button to GetItem while the view is enabled, and lets the sort flag and the
// item's state pick the picture. OnEnable and OnDisable each build the handler through GetHandler,
// so the one removed matches the one added. UpdateScreen settles on a single sprite, and that
// sprite then decides the button's visibility.
EventButton::ClickHandler GetHandler(GetAfterSortRoomManager* self) {
  return EventButton::ClickHandler::Of<&GetAfterSortRoomManager::GetItem>(self);
}
}  // namespace

void GetAfterSortRoomManager::OnEnable() {
  SortRoomManager::OnEnable();
  AddClickHandler(getParam.GetButton.Get(), GetHandler(this));
}

void GetAfterSortRoomManager::OnDisable() {
  SortRoomManager::OnDisable();
  RemoveClickHandler(getParam.GetButton.Get(), GetHandler(this));
}

void GetAfterSortRoomManager::GetItem(EventButton* eventButton) {
  ClickGetButton(getParam, eventButton);
}

void GetAfterSortRoomManager::UpdateScreen() {
  DataManager* data = DataManager::Instance();
  engine::SpriteRef chosen = defaultSprite;
  if (data->IsClearFlag(logicFlag)) {
    chosen = data->GotItem(getParam.ItemType) ? getParam.AfterSprite : getParam.BeforeSprite;
    DisableSort();
  } else {
    ShowPlates();
    for (const SortParameter& plate : sortParams) SetShown(plate.SortButton, true);
  }
  ShowSprite(chosen);
  // BeforeSprite and AfterSprite must differ: with the same picture in both, the button would stay
  // shown after the item is got.
  SetShown(getParam.GetButton, chosen == getParam.BeforeSprite);
}

}  // namespace escape
