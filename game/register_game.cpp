// Registers every component of the game for scene files, one list per folder.
#include "game/register_game.h"

#include "engine/data/registry.h"
#include "engine/ui/register_ui.h"

namespace escape {

void RegisterAllComponents(engine::ComponentRegistry& registry) {
  engine::RegisterUiComponents(registry);
}

}  // namespace escape
