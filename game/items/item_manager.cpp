// The inventory bar.
#include "game/items/item_manager.h"

#include "engine/core/log.h"
#include "game/progress/data_manager.h"

namespace escape {

using Status = ItemButton::ButtonStatus;

// Drives the slots of the bar and keeps them matched with DataManager's belonging list.
// ResetItemButtons copies the saved list into the slots; AddItem and RemoveItem then search the
// slots, not the save, before writing both. The slots must therefore be filled before items are
// added, or a slot that looks free could overwrite a saved entry. SelectItem changes statuses and
// raises callbacks, but saves nothing.
void ItemManager::Awake() {
  dontDestroyObject = false;
  SingletonComponent::Awake();
}

ItemButton* ItemManager::Slot(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= itemButtons.size()) return nullptr;
  return itemButtons[static_cast<size_t>(index)].Get();
}

engine::SpriteRef ItemManager::GetItemImage(ItemTypes type) const {
  int n = static_cast<int>(type);
  if (n < 0 || static_cast<size_t>(n) >= itemImages.size()) return {};
  return itemImages[static_cast<size_t>(n)];
}

void ItemManager::SelectItem(ItemButton* selectedButton) {
  if (!selectedButton) return;
  switch (selectedButton->GetStatus()) {
    case Status::Zoomed:
      selectedButton->SetStatus(Status::None);
      zoomEnded.Raise();
      break;
    case Status::Selected:
      selectedButton->SetStatus(Status::Zoomed);
      zoomed.Raise(selectedButton->GetItemType());
      break;
    case Status::None:
      selectedButton->SetStatus(Status::Selected);
      break;
  }
  // Read after the switch, so it is true only when this tap has just zoomed the slot. With slot 0
  // Zoomed, a tap on slot 1 selects it and slot 0 stays Zoomed; a second tap zooms slot 1 and
  // sends slot 0 to None, so two slots are not left Zoomed.
  bool tappedZoomed = selectedButton->GetStatus() == Status::Zoomed;
  for (const auto& link : itemButtons) {
    ItemButton* other = link.Get();
    if (!other || other == selectedButton) continue;
    bool staysZoomed = other->GetStatus() == Status::Zoomed && !tappedZoomed;
    other->SetStatus(staysZoomed ? Status::Zoomed : Status::None);
  }
}

void ItemManager::ResetItemButtons() {
  DataManager* data = DataManager::Instance();
  for (int index = 0; index < MAX_ITEM_NUM; ++index) {
    ItemButton* slot = Slot(index);
    if (!slot) continue;
    slot->SetItem(data->GetBelongingItem(index));
    slot->SetStatus(Status::None);
  }
}

void ItemManager::ResetItemStatus() {
  for (const auto& link : itemButtons) {
    if (ItemButton* slot = link.Get()) slot->SetStatus(Status::None);
  }
}

void ItemManager::AddItem(ItemTypes type) {
  // Without the None test, a full bar would log an error for a call that adds nothing.
  if (type == ItemTypes::None || getItemIndex(type) != -1) return;
  int index = getNextItemIndex();
  if (index == -1) {
    // Content must never hand out a seventh item; refusing keeps bar and save consistent.
    engine::Log::Error("ItemManager: the bar is full, " + engine::EnumName(type) + " not added");
    return;
  }
  DataManager* data = DataManager::Instance();
  data->SaveBelongingItem(index, type);
  data->SaveItemStatus(type, ItemStatus::Belonging);
  Slot(index)->SetItem(type);
}

void ItemManager::RemoveItem(ItemTypes type) {
  int index = getItemIndex(type);
  if (index == -1) return;
  DataManager* data = DataManager::Instance();
  data->SaveBelongingItem(index, ItemTypes::None);
  data->SaveItemStatus(type, ItemStatus::Used);
  Slot(index)->SetItem(ItemTypes::None);
}

ItemTypes ItemManager::GetSelectedItem() const {
  ++selectionReads_;
  for (const auto& link : itemButtons) {
    ItemButton* slot = link.Get();
    if (slot && slot->GetStatus() == Status::Selected) return slot->GetItemType();
  }
  return ItemTypes::None;
}

// A link that resolves to nothing is skipped but still counts in the index, so results line up
// with the saved list and Slot() finds a button there.
int ItemManager::getItemIndex(ItemTypes itemType) const {
  for (size_t i = 0; i < itemButtons.size(); ++i) {
    ItemButton* slot = itemButtons[i].Get();
    if (slot && slot->GetItemType() == itemType) return static_cast<int>(i);
  }
  return -1;
}

// An empty slot has type None, so with items in slots 0, 1 and 3 this gives 2.
int ItemManager::getNextItemIndex() const { return getItemIndex(ItemTypes::None); }

}  // namespace escape
