// Registers the inventory and item dialog components.
#include "game/items/register_items.h"

#include "engine/data/registry.h"
#include "game/items/item_button.h"
#include "game/items/item_dialog.h"
#include "game/items/item_manager.h"

namespace escape {

void RegisterItemComponents(engine::ComponentRegistry& registry) {
  registry.Add<ItemManager>();
  registry.Add<ItemButton>();
  registry.Add<ItemDialog>();
}

}  // namespace escape
