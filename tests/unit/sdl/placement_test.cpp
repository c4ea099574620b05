// Decomposing a rect's transform into what SDL draws with: centre, scales, angle, mirror.
#include "engine/backends/sdl/placement.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

using engine::Affine;
using engine::sdl::Place;
using engine::sdl::Placement;

namespace {

// Placement gives its angle in degrees while Affine::Rotate takes radians, so the cases and
// Rebuilt both multiply by this: 90 * kDeg is about 1.5708.
constexpr float kDeg = std::numbers::pi_v<float> / 180;

struct PlaceCase {
  const char* name;
  Affine transform;
  float scaleX, scaleY;
  double angle;
  bool mirrored;
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

// The map SDL_RenderCopyEx applies to a point of the rect: mirror, scale, rotate, move.
Affine Rebuilt(const Placement& p) {
  // The rightmost factor acts on a point first, so the point is scaled, then turned, then moved.
  // Order matters when the scales differ: with Scale(2, 3) and a quarter turn, (10, 0) lands 20
  // from the centre, but turning first would put it 30 away.
  Affine m = Affine::Translate(p.centre) *
             Affine::Rotate(static_cast<float>(p.angleDegrees) * kDeg) *
             Affine::Scale(p.scaleX, p.scaleY);
  return p.mirrored ? m * Affine::Scale(-1, 1) : m;
}

class PlacementTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlacementTest, DecomposesAndRebuildsTheSameMap) {
  const PlaceCase& c = GetParam();
  Placement p = Place(c.transform);
  EXPECT_NEAR(p.scaleX, c.scaleX, 1e-4f);
  EXPECT_NEAR(p.scaleY, c.scaleY, 1e-4f);
  // The remainder lies in [-180, 180], so an answer of -180 where 180 is expected differs by -360
  // and counts as 0.
  EXPECT_NEAR(std::remainder(p.angleDegrees - c.angle, 360.0), 0, 1e-3)
      << "angles agree up to turns";
  EXPECT_EQ(p.mirrored, c.mirrored);
  Affine back = Rebuilt(p);
  // The origin pins the move and the next two points pin one axis each, which together fix an
  // affine map; the last point mixes both axes.
  for (engine::Vec2 local :
       {engine::Vec2{0, 0}, engine::Vec2{10, 0}, engine::Vec2{0, 10}, engine::Vec2{-3, 7}}) {
    engine::Vec2 want = c.transform.Apply(local), got = back.Apply(local);
    EXPECT_NEAR(got.x, want.x, 1e-3f) << c.name;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << c.name;
  }
}

// A flip in y has no flag of its own: "mirroredY" expects a mirror in x plus a half turn, since
// (x, y) goes to (-x, y) and then to (x, -y).
INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementTest,
    ::testing::Values(PlaceCase{"moved", Affine::Translate({10, 20}), 1, 1, 0, false},
                      PlaceCase{"scaled", Affine::Scale(2, 3), 2, 3, 0, false},
                      PlaceCase{"turned", Affine::Rotate(90 * kDeg), 1, 1, 90, false},
                      PlaceCase{"turnedBack", Affine::Rotate(-30 * kDeg), 1, 1, -30, false},
                      PlaceCase{"mirroredX", Affine::Scale(-1, 1), 1, 1, 0, true},
                      PlaceCase{"mirroredY", Affine::Scale(1, -1), 1, 1, 180, true},
                      PlaceCase{"allAtOnce",
                                Affine::Translate({5, 6}) * Affine::Rotate(30 * kDeg) *
                                    Affine::Scale(-2, 0.5f),
                                2, 0.5f, 30, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
