// Registers the stage-specific components of Tarnwell for scene files.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace escape {

void RegisterTarnwellComponents(engine::ComponentRegistry& registry);

}  // namespace escape
