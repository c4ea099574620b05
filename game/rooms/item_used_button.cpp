// A self-contained use hotspot: with its item selected, a tap uses the item up and sets a flag.
#include "game/rooms/item_used_button.h"

#include "game/items/item_manager.h"
#include "game/progress/data_manager.h"
#include "game/sound/sound_manager.h"

namespace escape {

void ItemUsedButton::OnClicked() {
  ItemManager* items = ItemManager::Instance();
  if (item == ItemTypes::None || items->GetSelectedItem() != item) return;
  if (!clickSound.empty()) SoundManager::Play(clickSound);
  if (removeItem) items->RemoveItem(item);
  if (usedFlag != LogicFlags::None)
    DataManager::Instance()->SaveFlagStatus(usedFlag, LogicStatus::Clear);
  Clicked.Raise();
}

}  // namespace escape
