// The small buttons of the views: arrows, hotspots, zooms, and the marks of got and used items.
#include "game/rooms/hotspot_buttons.h"

#include "engine/ui/button.h"
#include "game/items/item_manager.h"
#include "game/progress/data_manager.h"
#include "game/rooms/room_manager.h"
#include "game/sound/sound_manager.h"

namespace escape {

// Turns taps into actions: arrows and zooms ask RoomManager for another view, EventButton hands
// itself to its subscribers, and the two item buttons change the inventory themselves. Those two
// raise Clicked last, so subscribers find the change already made.
void ArrowButton::OnClicked() { RoomManager::Instance()->ChangeDirection(arrowDirection); }

void ArrowButton::SetEnabled(bool enabled) {
  if (auto* button = GetComponent<engine::Button>()) button->interactable = enabled;
}

void EventButton::OnClicked() { Clicked.Raise(this); }

void ItemGotButton::OnClicked() {
  if (!clickSound.empty()) SoundManager::Play(clickSound);
  // With None nothing is added, yet the sound and Clicked still follow the tap.
  if (item != ItemTypes::None) ItemManager::Instance()->AddItem(item);
  Clicked.Raise();
}

void ItemUsedButton::OnClicked() {
  ItemManager* items = ItemManager::Instance();
  // The None test keeps a button without an item from matching when GetSelectedItem also gives
  // None.
  if (item == ItemTypes::None || items->GetSelectedItem() != item) return;
  if (!clickSound.empty()) SoundManager::Play(clickSound);
  if (removeItem) items->RemoveItem(item);
  // Independent of removeItem: when the item is kept, this flag is what records the use here.
  if (usedFlag != LogicFlags::None)
    DataManager::Instance()->SaveFlagStatus(usedFlag, LogicStatus::Clear);
  Clicked.Raise();
}

void ZoomButton::OnClicked() { RoomManager::Instance()->MoveRoom(destinationRoom.Get()); }

}  // namespace escape

const std::vector<engine::EnumMember<escape::ArrowButton::Directions>>&
engine::EnumInfo<escape::ArrowButton::Directions>::Members() {
  using D = escape::ArrowButton::Directions;
  // Built once on the first call; the returned reference stays valid afterwards.
  static const std::vector<EnumMember<D>> members{
      {"Left", D::Left}, {"Right", D::Right}, {"Down", D::Down}};
  return members;
}
