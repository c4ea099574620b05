// Registers every component of the game for scene files.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace escape {

// The engine's UI components and all of the game's, in one registry.
void RegisterAllComponents(engine::ComponentRegistry& registry);

}  // namespace escape
