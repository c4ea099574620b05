// The item inspection dialog.
#include "game/items/item_dialog.h"

#include "game/items/item_manager.h"

namespace escape {

// Redraws from ItemType on opening and in SetItemType; code that writes the field directly, as
// ApplyItemCombination does, must call UpdateScreen itself to change the picture.
void ItemDialog::OnEnable() { UpdateScreen(); }

void ItemDialog::UpdateScreen() {
  if (ItemType == ItemTypes::None) return;
  if (engine::Image* image = itemImage.Get()) {
    image->sprite = ItemManager::Instance()->GetItemImage(ItemType);
  }
}

void ItemDialog::SetItemType(ItemTypes newItemType) {
  ItemType = newItemType;
  UpdateScreen();
}

}  // namespace escape
