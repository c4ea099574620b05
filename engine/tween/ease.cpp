// Easing curves: how a tween's progress in time maps to progress in value.
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

double Evaluate(Ease ease, double t) {
  t = std::clamp(t, 0.0, 1.0);
  if (t >= 1) return 1;  // exact ends, whatever rounding the curve does
  constexpr double kHalfPi = std::numbers::pi / 2;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return (1 - std::cos(std::numbers::pi * t)) / 2;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
  }
  return t;
}

const std::vector<EnumMember<Ease>>& EnumInfo<Ease>::Members() {
  static const std::vector<EnumMember<Ease>> members = {{"Linear", Ease::Linear},
                                                        {"InSine", Ease::InSine},
                                                        {"OutSine", Ease::OutSine},
                                                        {"InOutSine", Ease::InOutSine},
                                                        {"OutQuad", Ease::OutQuad}};
  return members;
}

}  // namespace engine
