// A self-contained pick-up hotspot: its tap puts a configured item into the inventory.
#include "game/rooms/item_got_button.h"

#include "game/items/item_manager.h"
#include "game/sound/sound_manager.h"

namespace escape {

void ItemGotButton::OnClicked() {
  if (!clickSound.empty()) SoundManager::Play(clickSound);
  if (item != ItemTypes::None) ItemManager::Instance()->AddItem(item);
  Clicked.Raise();
}

}  // namespace escape
