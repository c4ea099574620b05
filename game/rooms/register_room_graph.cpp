// Registers the room graph's components.
#include "game/rooms/register_room_graph.h"

#include "engine/data/registry.h"
#include "game/rooms/arrow_button.h"
#include "game/rooms/room.h"
#include "game/rooms/room_manager.h"
#include "game/rooms/zoom_button.h"

namespace escape {

void RegisterRoomGraphComponents(engine::ComponentRegistry& registry) {
  registry.Add<Room>();
  registry.Add<RoomManager>();
  registry.Add<ArrowButton>();
  registry.Add<ZoomButton>();
}

}  // namespace escape
