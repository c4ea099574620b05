// Registers the puzzle components for scene files.
#include "game/puzzles/register_puzzles.h"

#include "engine/data/registry.h"
#include "game/puzzles/logic_behaviours.h"
#include "game/puzzles/logic_buttons.h"
#include "game/puzzles/order_behaviours.h"
#include "game/puzzles/sort_behaviours.h"
#include "game/rooms/room.h"

namespace escape {

// Hands each puzzle component class to the given registry as a template argument, so static
// members such as kTypeName and Describe can be used without an instance. Derived views are added
// beside their base, not through it. A new puzzle component needs its own Add line in the matching
// group.
void RegisterPuzzleComponents(engine::ComponentRegistry& registry) {
  // Dial puzzles.
  registry.Add<ColorLogicButton>();
  registry.Add<ImageLogicButton>();
  registry.Add<LetterLogicButton>();
  registry.Add<MoveLogicButton>();
  registry.Add<RoundLogicButton>();
  registry.Add<ScaleLogicButton>();
  registry.Add<LogicCheckBaseButton>();
  // Puzzle-gated views.
  registry.Add<MoveAfterLogicRoomManager>();
  registry.Add<RoomGetItemAfterLogicManager>();
  registry.Add<LogicRoomManager>();
  // Order puzzle.
  registry.Add<OrderLogicButton>();
  registry.Add<MoveAfterOrderLogicRoomManager>();
  // Sort puzzle.
  registry.Add<SortRoomManager>();
  registry.Add<GetAfterSortRoomManager>();
  registry.Add<MoveAfterSortRoomManager>();
}

}  // namespace escape
