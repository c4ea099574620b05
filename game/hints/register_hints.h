// Registers the hint dialog and its buttons.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace escape {

void RegisterHintComponents(engine::ComponentRegistry& registry);

}  // namespace escape
