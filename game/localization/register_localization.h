// Registers the language components for scene files.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace escape {

void RegisterLocalizationComponents(engine::ComponentRegistry& registry);

}  // namespace escape
