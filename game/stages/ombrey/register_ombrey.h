// Registers the stage-specific components of Ombrey for scene files.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace escape {

void RegisterOmbreyComponents(engine::ComponentRegistry& registry);

}  // namespace escape
