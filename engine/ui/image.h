// Image: draws a sprite in its object's rect and, when asked to, catches taps.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// A sprite is named; the name refers to content/art/<name>.svg (or .png) or to a sprite list
// entry composed of several layers. An empty name draws nothing but the tint.
struct SpriteRef {
  std::string name;
  bool Empty() const { return name.empty(); }
  friend bool operator==(const SpriteRef&, const SpriteRef&) = default;
};

class Image : public Component {
 public:
  static constexpr std::string_view kTypeName = "Image";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("sprite", &Self::sprite);
    t.Field("color", &Self::color);
    t.Field("enabled", &Self::enabled);
    t.Field("raycastTarget", &Self::raycastTarget);
    t.Field("preserveAspect", &Self::preserveAspect);
  }

  SpriteRef sprite;             // what is drawn
  Color color;                  // tint; multiplied into the sprite
  bool enabled = true;          // a disabled image draws nothing and catches nothing
  bool raycastTarget = true;    // whether it catches taps
  bool preserveAspect = false;  // fit the sprite inside the rect instead of stretching it
};

}  // namespace engine
