// The stages of the game: the one place that names them.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace escape {

// Every stage's own components (scripts, original manager, item dialog). A new stage is a
// folder beside the others and one line in this function.
void RegisterStageComponents(engine::ComponentRegistry& registry);

}  // namespace escape
