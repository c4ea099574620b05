// Registers the room graph's components (views, room manager, arrows, zoom hotspots).
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace escape {

void RegisterRoomGraphComponents(engine::ComponentRegistry& registry);

}  // namespace escape
