// Values a scene file holds beyond numbers and text: a sprite by name and a bound tap handler.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace engine {

// A sprite is named; the name refers to content/art/<name>.svg (or .png) or to a sprite list
// entry composed of several layers. An empty name draws nothing but the tint.
struct SpriteRef {
  std::string name;
  bool Empty() const { return name.empty(); }
  friend bool operator==(const SpriteRef&, const SpriteRef&) = default;
};

// A handler bound in a scene file: a named tap handler of a component (possibly elsewhere).
struct TapBinding {
  Link<Component> target;
  std::function<void(Component*)> invoke;
  std::string description;  // "Path (Type).Method", for messages
};

}  // namespace engine
