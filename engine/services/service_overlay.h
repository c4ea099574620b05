// The root object under which the SDK stand-ins draw, kept above the game across scene loads.
#pragma once

#include <cstdint>

#include "engine/core/engine.h"
#include "engine/core/lifetime.h"

namespace engine::services {

// One root object, "Services", kept across scene loads and drawn above everything: it must be
// the last root, yet a scene load appends the new scene's roots after it. The engine cannot
// reorder roots, so whenever another root follows it the overlay destroys its root and builds a
// new one at the end, and bumps Generation(). The stand-ins therefore treat their panels as a
// view of their own state: a panel link that reads unset, or a generation change, means
// "build it again". The check runs in Tick and in Layer(), so after a scene load the overlay is
// on top again from the next frame (or from the first call that puts something on it).
//
// Layers, bottom to top: banners, full-screen ads, dialogs. The root and the layers catch no
// taps themselves; only the panels placed on them do.
class ServiceOverlay : public EngineSystem {
 public:
  enum class LayerKind { Banners, Fullscreen, Dialogs };

  explicit ServiceOverlay(Engine& engine) : engine_(engine) {}

  // The engine's overlay, added as a system on first use. Call outside Engine::Step (while
  // systems are ticking the engine's system list must not grow): the stand-ins call it when
  // they are constructed.
  static ServiceOverlay& Of(Engine& engine);

  void Tick(double deltaTime) override;

  // The layer object, with the root put back on top first if needed.
  GameObject* Layer(LayerKind kind);
  // Changes whenever the root is rebuilt; panels built for an older generation are gone.
  uint64_t Generation() const { return generation_; }
  GameObject* Root() const { return root_.Get(); }

 private:
  bool OnTop() const;
  void EnsureOnTop();

  Engine& engine_;
  Link<GameObject> root_;
  Link<GameObject> layers_[3];
  uint64_t generation_ = 0;
};

}  // namespace engine::services
