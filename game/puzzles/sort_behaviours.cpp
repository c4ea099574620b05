// Sort puzzles (tap the hotspots in the right order) and what follows them, side by side.
#include "game/puzzles/sort_behaviours.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/items/item_manager.h"
#include "game/progress/data_manager.h"
#include "game/rooms/room.h"
#include "game/sound/sound_manager.h"

namespace escape {

namespace {
// Lets the player lay inventory items on plates and reacts once plate i holds answers[i]. A
// plate's content lives in its flag entry, where the LogicStatus number doubles as the ItemTypes
// number; taps write it through DataManager and drawing reads it back. OnSortClicked finds the
// tapped plate, and OnPlateClicked exchanges the items, checks the arrangement and then either
// redraws or saves logicFlag and starts the animation. The derived views differ in what follows:
// one moves to a room, the other uncovers a pick-up.
constexpr LogicStatus kEmptyPlate = LogicStatus::None;  // 0

EventButton::ClickHandler PlateHandler(SortRoomManager* self) {
  return EventButton::ClickHandler::Of<&SortRoomManager::OnSortClicked>(self);
}
// Only the number carries over: a plate storing 7 holds the item numbered 7. Emptiness must be
// tested on the status, because 0 also converts to an item.
ItemTypes ItemOn(LogicStatus plate) { return static_cast<ItemTypes>(static_cast<int32_t>(plate)); }
LogicStatus PlateHolding(ItemTypes item) {
  return static_cast<LogicStatus>(static_cast<int32_t>(item));
}
}  // namespace

void SortRoomManager::OnEnable() {
  BaseRoomManager::OnEnable();
  for (const SortParameter& plate : sortParams)
    AddClickHandler(plate.SortButton.Get(), PlateHandler(this));
}

void SortRoomManager::OnDisable() {
  for (const SortParameter& plate : sortParams) {
    RemoveClickHandler(plate.SortButton.Get(), PlateHandler(this));
  }
}

void SortRoomManager::OnSortClicked(EventButton* eventButton) {
  for (const SortParameter& plate : sortParams) {
    // The null test matters because a plate without a hotspot also yields null and would match.
    // There is no break, so plates sharing a hotspot all react.
    if (eventButton && plate.SortButton.Get() == eventButton)
      OnPlateClicked(plate.SortLogicFlag, eventButton);
  }
}

bool SortRoomManager::IsAnswer(ItemTypes item) const {
  return std::find(answers.begin(), answers.end(), item) != answers.end();
}

void SortRoomManager::OnPlateClicked(LogicFlags flag, EventButton* eventButton) {
  DataManager* data = DataManager::Instance();
  ItemManager* items = ItemManager::Instance();
  const LogicStatus current = data->GetFlagStatus(flag);
  bool changed = false;

  // Take the plate's item back.
  if (current != kEmptyPlate) {
    // Checked before anything is written, so a refusal leaves plate and inventory as they were.
    // The room is needed even when the selected item would leave the bar in the same tap.
    if (!BarHasRoomFor(ItemOn(current))) {
      engine::Log::Debug(DebugName() + ": inventory full, " + engine::EnumName(ItemOn(current)) +
                         " stays on the plate " + engine::EnumName(flag));
      return;
    }
    items->AddItem(ItemOn(current));
    data->SaveFlagStatus(flag, kEmptyPlate);
    changed = true;
  }

  // Put the selected answer item down.
  const ItemTypes selected = items->GetSelectedItem();
  // An item numbered 0 is rejected because the plate would read as empty after the item had left
  // the inventory.
  if (selected != ItemTypes::None && PlateHolding(selected) != kEmptyPlate && IsAnswer(selected)) {
    data->SaveFlagStatus(flag, PlateHolding(selected));
    items->RemoveItem(selected);
    changed = true;
  }

  // Solved when every plate holds its own answer.
  bool solved = !answers.empty() && sortParams.size() >= answers.size();
  // The size test above keeps sortParams[i] in range, and empty answers never count as solved.
  // With three answers and four plates, the fourth plate is not checked.
  for (size_t i = 0; solved && i < answers.size(); ++i) {
    solved = data->GetFlagStatus(sortParams[i].SortLogicFlag) == PlateHolding(answers[i]);
  }
  if (solved) {
    SoundManager::Play(correctSound);
    // Saved before Correct runs, so an override already finds the puzzle Clear.
    data->SaveFlagStatus(logicFlag, LogicStatus::Clear);
    Correct();
    StartAnimation(animeParam);
  } else if (changed) {
    PlayHotspotSound(eventButton);
    UpdateScreen();
  }
}

void SortRoomManager::ShowItem(LogicStatus status, engine::Image* image,
                               const std::vector<engine::SpriteRef>& pictures) {
  if (!image) return;
  // 0 is an empty plate even if content wrongly lists Item001 (also 0) among the answers.
  auto it = std::find(answers.begin(), answers.end(), ItemOn(status));
  const bool onPlate = status != kEmptyPlate && it != answers.end();
  image->gameObject()->SetActive(onPlate);
  if (!onPlate) return;
  // If the plate holds the second answer, k is 1 and pictures[1] is shown. Without a picture for
  // k, the image keeps its previous sprite.
  const size_t k = static_cast<size_t>(it - answers.begin());
  if (k < pictures.size()) image->sprite = pictures[k];
}

void SortRoomManager::DisableSort() {
  for (const SortParameter& plate : sortParams) {
    SetShown(plate.SortButton, false);
    if (engine::Image* image = plate.ItemImage.Get()) image->gameObject()->SetActive(false);
  }
}

void SortRoomManager::ShowPlates() {
  DataManager* data = DataManager::Instance();
  for (const SortParameter& plate : sortParams) {
    ShowItem(data->GetFlagStatus(plate.SortLogicFlag), plate.ItemImage.Get(), plate.ItemSprites);
  }
}

void SortRoomManager::UpdateScreen() {
  ShowSprite(defaultSprite);
  const bool clear = DataManager::Instance()->IsClearFlag(logicFlag);
  ShowPlates();
  // After a solve only the hotspots go; the item pictures stay, drawn from the stored values.
  for (const SortParameter& plate : sortParams) SetShown(plate.SortButton, !clear);
}

// With the hotspots hidden, the plates cannot be tapped while the animation plays.
void SortRoomManager::OnAnimeStart() { DisableSort(); }

void MoveAfterSortRoomManager::OnAnimeEnd() { MoveTo(destinationRoom); }

namespace {
EventButton::ClickHandler GetHandler(GetAfterSortRoomManager* self) {
  return EventButton::ClickHandler::Of<&GetAfterSortRoomManager::GetItem>(self);
}
}  // namespace

void GetAfterSortRoomManager::OnEnable() {
  SortRoomManager::OnEnable();
  // Subscribed whether solved or not; it is the button's visibility, set in UpdateScreen, that
  // holds the pick-up back.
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
  // Pictures are compared, not flags, so AfterSprite must differ from BeforeSprite for the button
  // to disappear once the item was got.
  SetShown(getParam.GetButton, chosen == getParam.BeforeSprite);
}

}  // namespace escape
