// Letterboxing the canvas in windows of any shape, and taps mapped back through it.
#include "engine/backends/sdl/letterbox.h"

#include <gtest/gtest.h>

#include "engine/backends/sdl/tap_tracker.h"
#include "tests/unit/test_support.h"

using engine::Vec2;
using engine::sdl::ComputeLetterbox;
using engine::sdl::Letterbox;
using engine::sdl::TapTracker;
using engine::sdl::WindowToCanvas;
using testing_support::EngineFixture;

namespace {

struct WindowCase {
  const char* name;
  int width, height;
  // In the order scale, offsetX, offsetY, the offsets in window pixels.
  Letterbox expected;
};

// The scale is the smaller of width / 720 and height / 1280, and the space left over is split
// evenly. For 1280 x 720 that is 720 / 1280 = 0.5625; the canvas is then 405 wide, leaving (1280 -
// 405) / 2 = 437.5 on each side. For 333 x 777 it is 333 / 720 = 0.4625, a height of 592 and bars
// of 92.5.
const WindowCase kWindows[] = {
    {"portrait", 450, 800, {0.625f, 0, 0}},
    {"landscape", 1280, 720, {0.5625f, 437.5f, 0}},
    {"odd", 333, 777, {0.4625f, 0, 92.5f}},
};

// Where a canvas point appears in a window of that case.
Vec2 OnScreen(const Letterbox& box, Vec2 canvas) {
  // The opposite direction to WindowToCanvas, written out here so that the round trip is checked
  // against separate arithmetic.
  return {box.offsetX + canvas.x * box.scale, box.offsetY + canvas.y * box.scale};
}

class LetterboxTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(LetterboxTest, FitsTheWholeCanvasCentred) {
  const WindowCase& c = GetParam();
  Letterbox box = ComputeLetterbox(c.width, c.height);
  EXPECT_FLOAT_EQ(box.scale, c.expected.scale);
  EXPECT_FLOAT_EQ(box.offsetX, c.expected.offsetX);
  EXPECT_FLOAT_EQ(box.offsetY, c.expected.offsetY);
  // The far corner of the canvas must not pass the window's edge; the small allowance is for float
  // rounding.
  Vec2 bottomRight = OnScreen(box, {720, 1280});
  EXPECT_LE(bottomRight.x, static_cast<float>(c.width) + 1e-3f);
  EXPECT_LE(bottomRight.y, static_cast<float>(c.height) + 1e-3f);
}

TEST_P(LetterboxTest, WindowPointsMapBackToTheCanvasPointsShownThere) {
  const WindowCase& c = GetParam();
  Letterbox box = ComputeLetterbox(c.width, c.height);
  for (Vec2 canvas : {Vec2{0, 0}, Vec2{360, 640}, Vec2{100, 1200}, Vec2{720, 1280}}) {
    Vec2 screen = OnScreen(box, canvas);
    Vec2 back = WindowToCanvas(box, screen.x, screen.y);
    EXPECT_NEAR(back.x, canvas.x, 1e-3f);
    EXPECT_NEAR(back.y, canvas.y, 1e-3f);
  }
}

TEST_P(LetterboxTest, TapOnAButtonReachesItThroughTheWindow) {
  const WindowCase& c = GetParam();
  EngineFixture fx;
  // The button's centre is canvas (160, 940).
  ASSERT_TRUE(fx.Install(
      R"({"objects": [{"name": "Button", "rect": {"pos": [-200, 300], "size": [120, 120]},
      "components": [{"type": "Image"}, {"type": "Button"}]}]})"));
  TapTracker taps;
  // Window and drawable sizes are equal, so one window unit is one pixel.
  taps.Resize(c.width, c.height, c.width, c.height);
  // The rect's position counts from the canvas centre with y downwards: 360 - 200 = 160 and 640 +
  // 300 = 940. In the portrait window this is pixel (100, 587.5).
  Vec2 screen = OnScreen(taps.Box(), {160, 940});
  taps.Press(screen.x, screen.y);
  // One pixel of movement is at most about 2.2 canvas units here (1 / 0.4625), which must still
  // count as a tap.
  std::optional<Vec2> tap = taps.Release(screen.x + 1, screen.y);
  ASSERT_TRUE(tap.has_value());
  engine::TapResult result = fx.engine->Tap(*tap);
  EXPECT_TRUE(result.delivered) << result.reason;
  EXPECT_EQ(result.hit, fx.Find("Button"));
}

INSTANTIATE_TEST_SUITE_P(Windows, LetterboxTest, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LetterboxEdgeTest, DegenerateWindowHasNoScaleAndMapsOffCanvas) {
  // A width of 0 gives a scale of 0, which cannot be divided by, so the mapping has to answer with
  // a point outside the canvas.
  Letterbox box = ComputeLetterbox(0, 800);
  EXPECT_EQ(box.scale, 0);
  EXPECT_FALSE(engine::sdl::OnCanvas(WindowToCanvas(box, 10, 10)));
}

TEST(TapTrackerTest, ResizeRemapsTheSameWindowPoint) {
  TapTracker taps;
  taps.Resize(450, 800, 450, 800);
  Vec2 before = taps.ToCanvas(225, 400);
  taps.Resize(1280, 720, 1280, 720);
  // The point's x is now (225 - 437.5) / 0.5625, about -378, where the portrait window gave 225 /
  // 0.625 = 360.
  Vec2 after = taps.ToCanvas(225, 400);
  EXPECT_NEAR(before.x, 360, 1e-3f);
  EXPECT_NEAR(before.y, 640, 1e-3f);
  // In the landscape window that point lies in the left bar.
  EXPECT_FALSE(engine::sdl::OnCanvas(after));
  Vec2 centre = taps.ToCanvas(640, 360);
  EXPECT_NEAR(centre.x, 360, 1e-3f);
  EXPECT_NEAR(centre.y, 640, 1e-3f);
}

TEST(TapTrackerTest, HighDensityDrawableMapsWindowUnitsThroughItsPixels) {
  TapTracker taps;
  // The drawable has two pixels per window unit and a scale of 900 / 720 = 1.25. Window point (45,
  // 80) is pixel (90, 160), which is canvas (72, 128).
  taps.Resize(450, 800, 900, 1600);
  Vec2 p = taps.ToCanvas(45, 80);
  EXPECT_NEAR(p.x, 72, 1e-3f);
  EXPECT_NEAR(p.y, 128, 1e-3f);
}

TEST(TapTrackerTest, NoTapWhenThePressWasInABarOrThePointerSlidAway) {
  TapTracker taps;
  taps.Resize(1280, 720, 1280, 720);
  taps.Press(100, 360);  // left bar
  EXPECT_FALSE(taps.Release(100, 360).has_value());

  taps.Press(640, 360);
  // Pixel 740 is still on the canvas, which spans 437.5 to 842.5, so it is the distance that
  // cancels the tap: 100 / 0.5625 is about 178.
  EXPECT_FALSE(taps.Release(640 + 100, 360).has_value()) << "slid 178 canvas units";

  taps.Press(640, 360);
  // About 9 canvas units sideways and 4 down are tolerated. The tap reports the press at x 360,
  // not the release at about 369.
  std::optional<Vec2> tap = taps.Release(645, 362);
  ASSERT_TRUE(tap.has_value());
  EXPECT_NEAR(tap->x, 360, 1e-3f) << "delivered where the finger landed";

  EXPECT_FALSE(taps.Release(640, 360).has_value()) << "a release without a press";
  taps.Press(640, 360);
  taps.Resize(450, 800, 450, 800);
  // This is the same canvas point as the press, the centre, so only the resize can be what cancels
  // it.
  EXPECT_FALSE(taps.Release(225, 400).has_value()) << "a resize ends the press";
}

}  // namespace
