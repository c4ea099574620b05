// Registers the stage-specific components of Ombrey for scene files.
#include "game/stages/ombrey/register_ombrey.h"

#include "engine/data/registry.h"
#include "game/stages/ombrey/ombrey_hint_table.h"
#include "game/stages/ombrey/ombrey_item_dialog.h"

namespace escape {

void RegisterOmbreyComponents(engine::ComponentRegistry& registry) {
  registry.Add<OmbreyOriginalManager>();
  registry.Add<OmbreyItemDialog>();
}

}  // namespace escape
