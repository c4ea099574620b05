// Where the engine gets scene trees from: the scene-file layer implements this, tests may too.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

struct SceneLoadResult {
  std::vector<std::unique_ptr<GameObject>> roots;  // empty when there are errors
  std::vector<std::string> errors;                 // "file: Object/Path/Type.field: message"
};

// Owned by the engine (Engine::SetSceneSource). Called on the main thread only.
class SceneSource {
 public:
  virtual ~SceneSource() = default;
  // Scene names by build index; empty when there are none.
  virtual std::vector<std::string> BuildList() const = 0;
  // A detached tree of the named scene, or every reason it cannot be built.
  virtual SceneLoadResult Build(const std::string& sceneName) const = 0;
};

}  // namespace engine
