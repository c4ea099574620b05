// Image: draws a sprite in its object's rect and, when asked to, catches taps.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/scene_values.h"

namespace engine {

class Image final : public Component {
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
