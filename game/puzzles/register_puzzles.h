// Registers the puzzle components for scene files.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace escape {

// The six dial kinds and the check button, the puzzle-gated views, the order puzzle and the
// sort puzzle.
void RegisterPuzzleComponents(engine::ComponentRegistry& registry);

}  // namespace escape
