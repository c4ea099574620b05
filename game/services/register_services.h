// Registers the services' components: ads, consent and loading, donations, analytics, links.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace escape {

void RegisterServiceComponents(engine::ComponentRegistry& registry);

}  // namespace escape
