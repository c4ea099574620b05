// Registers every component of the game for scene files, one list per folder.
#include "game/register_game.h"

#include "engine/data/registry.h"
#include "engine/ui/register_ui.h"
#include "game/items/register_item_combinations.h"
#include "game/puzzles/register_puzzles.h"
#include "game/rooms/register_room_behaviours.h"

namespace escape {

void RegisterAllComponents(engine::ComponentRegistry& registry) {
  engine::RegisterUiComponents(registry);
  RegisterRoomBehaviours(registry);
  RegisterPuzzleComponents(registry);
  RegisterItemCombinations(registry);
}

}  // namespace escape
