// Registers the game shell's components (fader, game screen, title, screen switching).
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace escape {

void RegisterShellComponents(engine::ComponentRegistry& registry);

}  // namespace escape
