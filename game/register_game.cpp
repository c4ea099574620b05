// Registers every component of the game for scene files, one list per folder.
#include "game/register_game.h"

#include "engine/data/registry.h"
#include "engine/ui/register_ui.h"
#include "game/hints/register_hints.h"
#include "game/items/register_items.h"
#include "game/localization/register_localization.h"
#include "game/menus/register_menus.h"
#include "game/progress/register_progress.h"
#include "game/puzzles/register_puzzles.h"
#include "game/rooms/register_room_behaviours.h"
#include "game/rooms/register_room_graph.h"
#include "game/services/register_services.h"
#include "game/shell/register_shell.h"
#include "game/stages/stage_list.h"

namespace escape {

// Fills the caller's registry in place: the engine's UI components first, then one call for each
// of the game's own lists, all into the same object. A component added to one of these lists needs
// no change here, while a new list stays out of the registry until it gets its own call in this
// function.
void RegisterAllComponents(engine::ComponentRegistry& registry) {
  engine::RegisterUiComponents(registry);
  RegisterProgressComponents(registry);
  RegisterRoomGraphComponents(registry);
  RegisterItemComponents(registry);
  RegisterShellComponents(registry);
  RegisterMenuComponents(registry);
  RegisterLocalizationComponents(registry);
  RegisterRoomBehaviours(registry);
  RegisterPuzzleComponents(registry);
  RegisterHintComponents(registry);
  RegisterServiceComponents(registry);
  RegisterStageComponents(registry);
}

}  // namespace escape
