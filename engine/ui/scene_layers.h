// Connects an engine to the layers above its core: scene files and hit testing.
#pragma once

#include "engine/core/engine.h"

namespace engine {

// Scenes from the profile's content directory, read with the engine's registry, and taps
// delivered by hit testing. Call once, right after building the engine.
void ConnectSceneLayers(Engine& engine);

}  // namespace engine
