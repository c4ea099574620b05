// Easing curves: how a tween's progress in time maps to progress in value.
#pragma once

#include <vector>

#include "engine/data/enum_info.h"

namespace engine {

enum class Ease { Linear, InSine, OutSine, InOutSine, OutQuad };

// The curve a tween gets when none is named: OutQuad, quick at first and settling softly,
// which reads well for covers and panels fading in and out.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for linear progress `t` in [0, 1]; 0 maps to 0 and 1 to 1 for every curve.
double Evaluate(Ease ease, double t);

template <>
struct EnumInfo<Ease> {
  static const std::vector<EnumMember<Ease>>& Members();
};

}  // namespace engine
