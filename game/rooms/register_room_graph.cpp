// Registers the room graph's components.
#include "game/rooms/register_room_graph.h"

#include "engine/data/registry.h"
#include "game/rooms/hotspot_buttons.h"
#include "game/rooms/pick_up_behaviours.h"
#include "game/rooms/room.h"
#include "game/rooms/room_manager.h"
#include "game/rooms/use_behaviours.h"

namespace escape {

void RegisterRoomGraphComponents(engine::ComponentRegistry& registry) {
  registry.Add<Room>();
  registry.Add<RoomManager>();
  registry.Add<ArrowButton>();
  registry.Add<ZoomButton>();
  // Stand-ins for the stage rooms until they use the real pick-up and use behaviours.
  registry.Add<PlaceholderPickUp>();
  registry.Add<PlaceholderUse>();
}

}  // namespace escape
