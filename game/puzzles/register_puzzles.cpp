// Registers the puzzle components for scene files.
#include "game/puzzles/register_puzzles.h"

#include "engine/data/registry.h"
#include "game/puzzles/dial_kinds.h"
#include "game/puzzles/get_after_sort_room_manager.h"
#include "game/puzzles/logic_check_base_button.h"
#include "game/puzzles/logic_room_manager.h"
#include "game/puzzles/move_after_logic_room_manager.h"
#include "game/puzzles/move_after_order_logic_room_manager.h"
#include "game/puzzles/move_after_sort_room_manager.h"
#include "game/puzzles/order_logic_button.h"
#include "game/puzzles/room_get_item_after_logic_manager.h"
#include "game/puzzles/sort_room_manager.h"
#include "game/rooms/room.h"

namespace escape {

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
