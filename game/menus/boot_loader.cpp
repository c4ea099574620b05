// The loading scene's placeholder job.
#include "game/menus/boot_loader.h"

#include "engine/core/engine.h"

namespace escape {

void BootLoader::Update() {
  if (requested_) return;
  requested_ = true;
  engine().LoadScene(nextSceneIndex);
}

}  // namespace escape
