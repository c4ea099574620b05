// The stages of the game: the one place that names them.
#include "game/stages/stage_list.h"

#include "game/stages/ombrey/register_ombrey.h"
#include "game/stages/tarnwell/register_tarnwell.h"

namespace escape {

void RegisterStageComponents(engine::ComponentRegistry& registry) {
  RegisterTarnwellComponents(registry);
  RegisterOmbreyComponents(registry);
}

}  // namespace escape
