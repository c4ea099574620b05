// Registers the title menu, stage select and clear dialog components.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace escape {

void RegisterMenuComponents(engine::ComponentRegistry& registry);

}  // namespace escape
