// The base of every view behaviour: progress-driven drawing, hotspots, pick-up, use, animation.
#include "game/rooms/base_room_manager.h"

#include "engine/core/log.h"
#include "game/items/item_manager.h"
#include "game/progress/data_manager.h"
#include "game/rooms/room.h"
#include "game/rooms/room_manager.h"
#include "game/sound/sound_manager.h"

namespace escape {

void BaseRoomManager::AddClickHandler(EventButton* button, EventButton::ClickHandler handler) {
  if (button) button->Clicked.Add(handler);
}

void BaseRoomManager::RemoveClickHandler(EventButton* button, EventButton::ClickHandler handler) {
  if (button) button->Clicked.Remove(handler);
}

// Takes the list by value so that the coroutine owns its frames: the starting call returns at the
// first wait, when a reference to the caller's list might no longer be valid.
engine::Routine BaseRoomManager::DoAnimation(AnimeParameterList animeList) {
  OnAnimeStart();
  // An empty list skips only the playing. OnAnimeEnd still runs, so a door configured without
  // frames still moves to its destination.
  if (!animeList.empty()) {
    // Built outside the co_await: GCC 12 may destroy temporaries of a co_await expression twice.
    engine::Routine anime =
        PlayViewAnime(engine::Link<engine::Image>(ViewImage()), std::move(animeList));
    co_await std::move(anime);
  }
  OnAnimeEnd();
}

void BaseRoomManager::ClickGetButton(const GetParameter& param, EventButton* eventButton) {
  // Tested before the sound and AddItem, so a refused tap leaves nothing half done.
  if (!BarHasRoomFor(param.ItemType)) {
    engine::Log::Debug(DebugName() + ": inventory full, " + engine::EnumName(param.ItemType) +
                       " stays in the view");
    return;
  }
  PlayHotspotSound(eventButton);
  ItemManager::Instance()->AddItem(param.ItemType);
  // Comes last: the item is already in the inventory, so an animation cut short by leaving the
  // view does not undo the pick-up.
  StartAnimation(param.AnimeParamList);
}

// The early refusal covers only a matching selection whose item stays carried. With RemoveItem
// set, UsedItem removes the item before AddItem runs: with six of six slots taken, the bar drops
// to five and the follow-up item takes the sixth. A wrong selection passes the check and ends
// silently at UsedItem.
void BaseRoomManager::ClickUseButton(const UseParameter& param, EventButton* eventButton) {
  // Checked before anything changes: once used, the view would never offer the item again.
  if (param.ItemGotAfterUsed != ItemTypes::None && !param.RemoveItem &&
      ItemManager::Instance()->GetSelectedItem() == param.ItemType &&
      !BarHasRoomFor(param.ItemGotAfterUsed)) {
    engine::Log::Debug(DebugName() + ": inventory full, no room for " +
                       engine::EnumName(param.ItemGotAfterUsed) + "; the use is refused");
    return;
  }
  // Not a pure test: on success it has already changed progress, so it must run just once per tap
  // and after the check above.
  if (!UsedItem(param)) return;
  PlayHotspotSound(eventButton);
  if (param.ItemGotAfterUsed != ItemTypes::None) {
    ItemManager::Instance()->AddItem(param.ItemGotAfterUsed);
  }
  StartAnimation(param.AnimeParamList);
}

bool BaseRoomManager::UsedItem(const UseParameter& param) {
  ItemManager* items = ItemManager::Instance();
  if (items->GetSelectedItem() != param.ItemType) return false;
  if (param.RemoveItem) items->RemoveItem(param.ItemType);
  if (param.UsedFlag != LogicFlags::None) {
    DataManager::Instance()->SaveFlagStatus(param.UsedFlag, LogicStatus::Clear);
  }
  return true;
}

// A set UsedFlag decides alone and the item's status is not read, so views sharing one item can
// each record their own use.
bool BaseRoomManager::WasItemUsed(const UseParameter& param) const {
  DataManager* data = DataManager::Instance();
  if (param.UsedFlag == LogicFlags::None)
    return data->getItemStatus(param.ItemType) == ItemStatus::Used;
  return data->GetFlagStatus(param.UsedFlag) == LogicStatus::Clear;
}

void BaseRoomManager::StartAnimation(AnimeParameterList animeList) {
  StartRoutine(DoAnimation(std::move(animeList)));
}

engine::Image* BaseRoomManager::ViewImage() const { return GetComponent<engine::Image>(); }

void BaseRoomManager::ShowSprite(const engine::SpriteRef& sprite) const {
  if (engine::Image* image = ViewImage()) image->sprite = sprite;
}

void BaseRoomManager::SetShown(const engine::Link<engine::GameObject>& object, bool shown) {
  SetShown(object.Get(), shown);
}

void BaseRoomManager::SetShown(const engine::Link<EventButton>& hotspot, bool shown) {
  // Resolved first because gameObject() needs an existing hotspot.
  if (EventButton* button = hotspot.Get()) SetShown(button->gameObject(), shown);
}

void BaseRoomManager::SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void BaseRoomManager::PlayHotspotSound(const EventButton* eventButton) {
  if (eventButton && !eventButton->clickSound.empty()) SoundManager::Play(eventButton->clickSound);
}

void BaseRoomManager::MoveTo(const engine::Link<Room>& destination) const {
  Room* room = destination.Get();
  if (!room) {
    engine::Log::Error(DebugName() + ": destinationRoom is unset; staying in this view");
    return;
  }
  RoomManager::Instance()->MoveRoom(room);
}

// A type already carried passes even with a full bar; otherwise an index of -1 means that no slot
// is free.
bool BaseRoomManager::BarHasRoomFor(ItemTypes type) {
  ItemManager* items = ItemManager::Instance();
  return items->HaveItem(type) || items->getNextItemIndex() != -1;
}

}  // namespace escape
