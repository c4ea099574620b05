// Rect transforms on the logical canvas.
#include "engine/core/rect_transform.h"

#include <numbers>

namespace engine {

// Scales the rect, then rotates it, then moves it, as the rightmost factor applies first;
// rotation.x of 60 halves the height.
Affine RectTransform::LocalToParent() const {
  constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;
  float tiltX = std::cos(rotation.x * kDeg);
  float tiltY = std::cos(rotation.y * kDeg);
  return Affine::Translate(position) * Affine::Rotate(rotation.z * kDeg) *
         Affine::Scale(scale.x * tiltY, scale.y * tiltX);
}

}  // namespace engine
