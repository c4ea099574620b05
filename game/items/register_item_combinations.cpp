// Registers the stage item dialogs (item combinations) for scene files.
#include "game/items/register_item_combinations.h"

#include "engine/data/registry.h"
#include "game/items/ombrey_item_dialog.h"
#include "game/items/tarnwell_item_dialog.h"

namespace escape {

void RegisterItemCombinations(engine::ComponentRegistry& registry) {
  registry.Add<TarnwellItemDialog>();
  registry.Add<OmbreyItemDialog>();
}

}  // namespace escape
