// Registers the progress components for scene files.
#include "game/progress/register_progress.h"

#include "engine/data/registry.h"
#include "game/progress/data_manager.h"

namespace escape {

void RegisterProgressComponents(engine::ComponentRegistry& registry) {
  registry.Add<DataManager>();
}

}  // namespace escape
