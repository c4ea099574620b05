// Connects an engine to the layers above its core: scene files and hit testing.
#include "engine/ui/scene_layers.h"

#include <memory>

#include "engine/data/scene_loader.h"
#include "engine/ui/hit_test.h"

namespace engine {
namespace {

class HitTestRouter : public TapRouter {
 public:
  TapResult Deliver(Engine& engine, Vec2 canvasPoint) override {
    return DeliverTap(engine, canvasPoint);
  }
};

}  // namespace

void ConnectSceneLayers(Engine& engine) {
  engine.SetSceneSource(std::make_unique<SceneFileSource>(engine.Registry(), engine.Profile()));
  engine.SetTapRouter(std::make_unique<HitTestRouter>());
}

}  // namespace engine
