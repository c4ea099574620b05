// The root object of the SDK stand-ins' visible parts, kept above the game.
#include "engine/services/service_overlay.h"

#include <memory>

#include "engine/core/rect_transform.h"

namespace engine::services {

// Tick and Layer share one repair path: it leaves a root that is already last alone, and otherwise
// replaces the root and its three layers together, so a layer pointer should be fetched anew, not
// kept.
ServiceOverlay& ServiceOverlay::Of(Engine& engine) {
  if (auto* existing = engine.System<ServiceOverlay>()) return *existing;
  return engine.AddSystem(std::make_unique<ServiceOverlay>(engine));
}

void ServiceOverlay::Tick(double) {
  // An unset root is left alone here, so nothing is built until Layer() first asks for it.
  if (root_ && !OnTop()) EnsureOnTop();
}

GameObject* ServiceOverlay::Layer(LayerKind kind) {
  EnsureOnTop();
  return layers_[static_cast<int>(kind)].Get();
}

bool ServiceOverlay::OnTop() const {
  std::vector<GameObject*> roots = engine_.Roots();
  return !roots.empty() && roots.back() == root_.Get();
}

void ServiceOverlay::EnsureOnTop() {
  if (root_ && OnTop()) return;
  if (GameObject* old = root_.Get()) engine_.Destroy(old);

  GameObject* root = engine_.CreateObject("Services");
  root->Rect().size = {kCanvasWidth, kCanvasHeight};
  engine_.KeepAcrossLoads(root);
  const char* names[] = {"Banners", "Fullscreen", "Dialogs"};
  // Names follow LayerKind's order, because Layer() uses the kind's value as the index.
  for (int i = 0; i < 3; ++i) {
    GameObject* layer = engine_.CreateObject(names[i], root);
    layer->Rect().size = {kCanvasWidth, kCanvasHeight};
    layers_[i] = layer;
  }
  root_ = root;
  ++generation_;
}

}  // namespace engine::services
