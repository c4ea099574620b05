// Registers the stage item dialogs (item combinations) for scene files.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace escape {

// TarnwellItemDialog and OmbreyItemDialog.
void RegisterItemCombinations(engine::ComponentRegistry& registry);

}  // namespace escape
