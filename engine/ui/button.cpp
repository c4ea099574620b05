// Button: running bound and added tap handlers.
#include "engine/ui/button.h"

#include "engine/core/engine.h"

namespace engine {

void Button::Click() {
  // Copy first: a handler may destroy this button or load another scene.
  std::vector<TapBinding> bound = onClick;
  Link<Component> self(this);
  for (const TapBinding& b : bound) {
    Component* target = b.target.Get();
    if (!target || !b.invoke) continue;
    Engine::Guard(target, ("tap handler " + b.description).c_str(), [&] { b.invoke(target); });
  }
  if (Button* alive = static_cast<Button*>(self.Get())) {
    Engine::Guard(alive, "tap handler", [&] { alive->clicked.Raise(); });
  }
}

}  // namespace engine
