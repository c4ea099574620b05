// Registers the inventory and item dialog components for scene files.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace escape {

// The inventory bar, its slots, the base item dialog and its close button. Stage item dialogs
// register with their stage.
void RegisterItemComponents(engine::ComponentRegistry& registry);

}  // namespace escape
