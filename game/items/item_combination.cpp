// One combination of items inside the item dialog: what it needs, removes, adds and sounds like.
#include "game/items/item_combination.h"

#include "game/items/item_manager.h"
#include "game/sound/sound_manager.h"

namespace escape {

std::vector<ItemCombination> ItemDialog::Combinations() const { return {}; }

bool ApplyItemCombination(ItemDialog& dialog, const ItemCombination& combination) {
  ItemManager* items = ItemManager::Instance();
  if (combination.requiredSelected != ItemTypes::None &&
      items->GetSelectedItem() != combination.requiredSelected) {
    return false;
  }
  SoundManager::Play(combination.sound);
  for (ItemTypes removed : combination.removes) items->RemoveItem(removed);
  items->AddItem(combination.adds);
  dialog.ItemType = combination.adds;
  return true;
}

}  // namespace escape
