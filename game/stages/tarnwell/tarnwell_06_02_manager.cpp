// View 6-2, the pets' plates: the right food on each plate frees the packet the cat slept on.
#include "game/stages/tarnwell/tarnwell_06_02_manager.h"

#include "game/items/item_manager.h"

namespace escape {

void Tarnwell_06_02_Manager::Correct() { ItemManager::Instance()->AddItem(ItemTypes::Item022); }

}  // namespace escape
