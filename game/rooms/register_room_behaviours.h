// Registers the hotspots and reusable view behaviours for scene files.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace escape {

// EventButton, ItemGotButton, ItemUsedButton and every pick-up, use, flag, door, animation and
// move behaviour.
void RegisterRoomBehaviours(engine::ComponentRegistry& registry);

}  // namespace escape
