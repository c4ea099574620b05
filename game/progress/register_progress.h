// Registers the progress components for scene files.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace escape {

void RegisterProgressComponents(engine::ComponentRegistry& registry);

}  // namespace escape
