// One combination of items inside the item dialog: what it needs, removes, adds and sounds like.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "game/items/item_dialog.h"
#include "game/progress/progress_enums.h"

namespace escape {

struct ItemCombination {
  ItemTypes requiredSelected = ItemTypes::None;  // None: no selection needed
  std::string sound;
  std::vector<ItemTypes> removes;  // in this order
  ItemTypes adds = ItemTypes::None;
};

// Runs a combination's steps on `dialog`: with a required selection that is not the selected item
// nothing happens and false is returned. Otherwise the sound, each removal (saved as Used), the
// addition (saved as Belonging, lowest free slot), and the dialog's ItemType becomes the new item;
// true is returned and the caller redraws or animates. The removals come first, so the added item
// always finds a slot.
bool ApplyItemCombination(ItemDialog& dialog, const ItemCombination& combination);

}  // namespace escape
