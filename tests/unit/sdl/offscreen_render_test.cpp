// Painting scenes offscreen: sprites, layers, placeholders, fills, text and screenshots.
#include <gtest/gtest.h>

#include "engine/backends/sdl/offscreen.h"
#include "engine/core/log.h"
#include "tests/unit/sdl/render_support.h"
#include "tests/unit/test_support.h"

using engine::Log;
using engine::sdl::OffscreenRenderer;
using sdl_testing::FixtureDir;
using sdl_testing::InkIn;
using sdl_testing::Near;
using sdl_testing::Rgba;
using testing_support::EngineFixture;

namespace {

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kMagenta{255, 0, 255, 255};

class OffscreenRenderTest : public ::testing::Test {
 protected:
  OffscreenRenderTest() : sprites(sdl_testing::FixtureSprites()) { Log::Clear(); }

  // A scene of one object with the given rect and components, on a black canvas.
  bool InstallOne(const std::string& rect, const std::string& components) {
    return fx.Install(R"({"objects": [{"name": "Thing", "rect": )" + rect + R"(, "components": )" +
                      components + "}]}");
  }

  EngineFixture fx;
  engine::SpriteCatalog sprites;
};

TEST_F(OffscreenRenderTest, FixtureSceneShowsItsPicturesAndBothLanguages) {
  ASSERT_TRUE(fx.Install(sdl_testing::ReadText(FixtureDir() / "scene.json")));
  fx.Frames(1);
  OffscreenRenderer r(sprites);
  ASSERT_TRUE(r.Ok()) << r.Error();
  ASSERT_TRUE(r.Render(*fx.engine));

  // The room fills the canvas: nothing is left black.
  EXPECT_FALSE(Near(r.PixelAt(5, 5), kBlack));
  EXPECT_FALSE(Near(r.PixelAt(715, 1275), kBlack));
  // The sign's blue, clear of its labels (sign rect: x 160..560, y 120..320).
  EXPECT_TRUE(Near(r.PixelAt(175, 220), {0x1e, 0x90, 0xff, 255})) << "blue panel";
  // The Japanese label (x 180..540, y 245..315 on the canvas) has ink in the label's colour.
  const Rgba panel{0x1e, 0x90, 0xff, 255};
  EXPECT_GT(InkIn(r, 180, 245, 540, 315, panel), 800);
  EXPECT_GT(InkIn(r, 180, 165, 540, 235, panel), 800) << "English label";
  EXPECT_FALSE(Log::Contains("no glyph")) << "the font covers every letter of the labels";
  EXPECT_FALSE(Log::Contains("cannot"));
}

TEST_F(OffscreenRenderTest, CompositeSpriteDrawsEveryLayerInOrder) {
  ASSERT_TRUE(
      InstallOne(R"({"size": [200, 200]})", R"([{"type": "Image", "sprite": "chest_open"}])"));
  OffscreenRenderer r(sprites);
  ASSERT_TRUE(r.Render(*fx.engine));
  // Rect: x 260..460, y 540..740. Left half from the base layer, right half from the overlay.
  EXPECT_TRUE(Near(r.PixelAt(300, 640), {0x22, 0xaa, 0x44, 255}));
  EXPECT_TRUE(Near(r.PixelAt(420, 640), {0xff, 0x88, 0x00, 255}));
}

TEST_F(OffscreenRenderTest, MissingSpriteShowsACheckerAndIsLoggedOnceOverFrames) {
  ASSERT_TRUE(InstallOne(R"({"size": [160, 160]})", R"([{"type": "Image"}])"));
  fx.Find("Thing")->GetComponent<engine::Image>()->sprite.name = "no/such/picture";
  OffscreenRenderer r(sprites);
  ASSERT_TRUE(r.Render(*fx.engine));
  ASSERT_TRUE(r.Render(*fx.engine));
  // Rect x 280..440, y 560..720: 8 x 8 cells of 20, magenta where the cell indices sum even.
  EXPECT_TRUE(Near(r.PixelAt(290, 570), kMagenta));
  EXPECT_TRUE(Near(r.PixelAt(310, 570), kBlack));
  EXPECT_TRUE(Near(r.PixelAt(310, 590), kMagenta));
  EXPECT_EQ(Log::Count("no/such/picture"), 1u);
}

TEST_F(OffscreenRenderTest, UnreadablePictureShowsACheckerAndIsLoggedOnce) {
  ASSERT_TRUE(InstallOne(R"({"size": [160, 160]})", R"([{"type": "Image", "sprite": "broken"}])"));
  OffscreenRenderer r(sprites);
  for (int frame = 0; frame < 3; ++frame) ASSERT_TRUE(r.Render(*fx.engine));
  EXPECT_TRUE(Near(r.PixelAt(290, 570), kMagenta));
  EXPECT_EQ(Log::Count("sprite 'broken' cannot be drawn"), 1u);
}

}  // namespace
