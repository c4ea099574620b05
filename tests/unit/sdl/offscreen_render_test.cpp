// Painting scenes offscreen: sprites, layers, placeholders, fills, text and screenshots.
#include <gtest/gtest.h>

#include "engine/backends/sdl/offscreen.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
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

// The canvas colour where nothing is painted, and the background against which the label tests
// count ink.
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kMagenta{255, 0, 255, 255};

// The log is shared by the whole process, so it is cleared before each test; otherwise the checks
// for exactly one message would also count those of earlier tests.
class OffscreenRenderTest : public ::testing::Test {
 protected:
  OffscreenRenderTest() : sprites(sdl_testing::FixtureSprites()) { Log::Clear(); }

  // A scene of one object with the given rect and components, on a black canvas.
  bool InstallOne(const std::string& rect, const std::string& components) {
    // Both arguments are spliced in as JSON text: rect must be an object and components an array.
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
  // Five units in from the corner opposite the first point, so together they show the room
  // reaching both ends.
  EXPECT_FALSE(Near(r.PixelAt(715, 1275), kBlack));
  // The sign's blue, clear of its labels (sign rect: x 160..560, y 120..320).
  EXPECT_TRUE(Near(r.PixelAt(175, 220), {0x1e, 0x90, 0xff, 255})) << "blue panel";
  // The Japanese label (x 180..540, y 245..315 on the canvas) has ink in the label's colour.
  const Rgba panel{0x1e, 0x90, 0xff, 255};
  // Ink is counted against the panel's blue here, since the labels lie on the sign and not on
  // black.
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
  // Cell indices are (x - 280) / 20 and (y - 560) / 20, rounded down. (310, 570) is cell (1, 0)
  // with sum 1, so black; (310, 590) is cell (1, 1) with sum 2, so magenta.
  EXPECT_TRUE(Near(r.PixelAt(310, 570), kBlack));
  EXPECT_TRUE(Near(r.PixelAt(310, 590), kMagenta));
  // Two frames were painted, but the missing name must be reported on the first of them only.
  EXPECT_EQ(Log::Count("no/such/picture"), 1u);
}

TEST_F(OffscreenRenderTest, UnreadablePictureShowsACheckerAndIsLoggedOnce) {
  ASSERT_TRUE(InstallOne(R"({"size": [160, 160]})", R"([{"type": "Image", "sprite": "broken"}])"));
  OffscreenRenderer r(sprites);
  // Render still succeeds with a picture that cannot be read; the checker takes its place in every
  // frame and the log does not grow with them.
  for (int frame = 0; frame < 3; ++frame) ASSERT_TRUE(r.Render(*fx.engine));
  EXPECT_TRUE(Near(r.PixelAt(290, 570), kMagenta));
  EXPECT_EQ(Log::Count("sprite 'broken' cannot be drawn"), 1u);
}

constexpr Rgba kBlue{0x1e, 0x90, 0xff, 255};
constexpr Rgba kGreen{0x22, 0xaa, 0x44, 255};

struct AspectCase {
  const char* name;
  bool preserveAspect;
  // Whether the point 25 units below the rect's top edge is covered by the picture.
  bool blueNearTheTop;
};

// Combines the offscreen fixture with a parameter, so the cases can use InstallOne and the
// sprites.
class SpriteAspectTest : public OffscreenRenderTest,
                         public ::testing::WithParamInterface<AspectCase> {};

TEST_P(SpriteAspectTest, StretchesToTheRectUnlessAskedToKeepItsShape) {
  // The 2:1 panel in a square rect x 260..460, y 540..740.
  ASSERT_TRUE(
      InstallOne(R"({"size": [200, 200]})",
                 std::string(R"([{"type": "Image", "sprite": "panel", "preserveAspect": )") +
                     (GetParam().preserveAspect ? "true" : "false") + "}]"));
  OffscreenRenderer r(sprites);
  ASSERT_TRUE(r.Render(*fx.engine));
  // The centre is covered in both cases, which shows that the panel was drawn at all.
  EXPECT_TRUE(Near(r.PixelAt(360, 640), kBlue));
  // Kept at 2:1 in a 200-wide square, the panel is 100 tall and covers y 590..690, so y 565 is
  // empty. Stretched, it covers y 540..740 and y 565 is blue. The two checks together allow just
  // one of the two colours.
  EXPECT_EQ(Near(r.PixelAt(360, 565), kBlue), GetParam().blueNearTheTop);
  EXPECT_EQ(Near(r.PixelAt(360, 565), kBlack), !GetParam().blueNearTheTop);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpriteAspectTest,
                         ::testing::Values(AspectCase{"stretched", false, true},
                                           AspectCase{"fitted", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OffscreenRenderTest, SpritesAreRasterisedAtTheSizeTheyAreDrawnSoEdgesStaySharp) {
  // The 200-unit picture drawn at twice its size: its green half ends exactly at x 360.
  ASSERT_TRUE(InstallOne(R"({"size": [200, 200], "scale": [2, 2]})",
                         R"([{"type": "Image", "sprite": "chest_closed"}])"));
  OffscreenRenderer r(sprites);
  ASSERT_TRUE(r.Render(*fx.engine));
  // Pixels 359 and 360 lie on either side of the edge and must both be pure. Enlarging a 200-pixel
  // raster would blend them.
  EXPECT_TRUE(Near(r.PixelAt(359, 640), kGreen));
  EXPECT_TRUE(Near(r.PixelAt(360, 640), kBlack));
  // The doubled picture covers x 160..560 and y 440..840; this is one pixel inside its top left
  // corner.
  EXPECT_TRUE(Near(r.PixelAt(161, 441), kGreen)) << "the whole 400 x 400 area";
}

TEST_F(OffscreenRenderTest, RotationTurnsTheSpriteAboutItsCentre) {
  // The 2:1 panel in a 200 x 100 rect turned a quarter: it stands 100 wide and 200 tall.
  ASSERT_TRUE(InstallOne(R"({"size": [200, 100], "rotation": [0, 0, 90]})",
                         R"([{"type": "Image", "sprite": "panel"}])"));
  OffscreenRenderer r(sprites);
  ASSERT_TRUE(r.Render(*fx.engine));
  // Turned, the panel covers x 310..410 and y 540..740; unturned it would cover x 260..460 and y
  // 590..690. Each of the two points lies in just one of these areas.
  EXPECT_TRUE(Near(r.PixelAt(360, 560), kBlue)) << "above the centre, inside the turned rect";
  EXPECT_TRUE(Near(r.PixelAt(280, 640), kBlack)) << "inside the unturned rect only";
}

TEST_F(OffscreenRenderTest, ImageWithoutASpriteFillsItsRectTimesTheGroupOpacity) {
  // Plain has neither sprite nor colour, so it checks the default white as well as the group's
  // alpha: half of 255 is 127.5, hence 128 with a tolerance of 2. Turned checks that a fill
  // rotates with its rect.
  ASSERT_TRUE(fx.Install(R"({"objects": [
    {"name": "Group", "components": [{"type": "CanvasGroup", "alpha": 0.5}], "children": [
      {"name": "Plain", "rect": {"pos": [-200, 0], "size": [100, 100]}, "components": [{"type": "Image"}]}]},
    {"name": "Turned", "rect": {"pos": [200, 0], "size": [100, 100], "rotation": [0, 0, 45]},
     "components": [{"type": "Image", "color": "#ff0000"}]}]})"));
  OffscreenRenderer r(sprites);
  ASSERT_TRUE(r.Render(*fx.engine));
  EXPECT_TRUE(Near(r.PixelAt(160, 640), {128, 128, 128, 255}, 2))
      << "white at half opacity over black";
  EXPECT_TRUE(Near(r.PixelAt(560, 640), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(r.PixelAt(560 + 60, 640), {255, 0, 0, 255})) << "a turned square reaches 70 out";
  // A square of side 100 turned by 45 degrees reaches 50 * 1.414, about 70.7, along the axes. A
  // point 45 out both ways has 45 + 45 = 90, beyond that, though it lies inside the unturned
  // square.
  EXPECT_TRUE(Near(r.PixelAt(560 + 45, 640 - 45), kBlack)) << "its unturned corner is empty";
}

TEST_F(OffscreenRenderTest, TintMultipliesTheSpriteColour) {
  ASSERT_TRUE(InstallOne(R"({"size": [200, 200]})",
                         R"([{"type": "Image", "sprite": "chest_closed", "color": "#ff0000"}])"));
  OffscreenRenderer r(sprites);
  ASSERT_TRUE(r.Render(*fx.engine));
  // Each channel is multiplied: red stays 0x22 under full red, while green and blue are multiplied
  // by 0.
  EXPECT_TRUE(Near(r.PixelAt(300, 640), {0x22, 0, 0, 255}));
}

TEST_F(OffscreenRenderTest, NothingSpillsIntoTheLetterboxBars) {
  ASSERT_TRUE(InstallOne(R"({"size": [3000, 200]})", R"([{"type": "Image", "color": "#ffffff"}])"));
  // The height sets the scale, 1280 / 1280 = 1, so the bars are (1000 - 720) / 2 = 140 wide.
  OffscreenRenderer r(sprites, 1000, 1280);  // the canvas spans x 140..860
  ASSERT_TRUE(r.Render(*fx.engine));
  EXPECT_TRUE(Near(r.PixelAt(500, 640), {255, 255, 255, 255}));
  // The last pixel column of the left bar; the rect is 3000 wide and would cover it if painting
  // were not clipped to the canvas.
  EXPECT_TRUE(Near(r.PixelAt(139, 640), kBlack));
  EXPECT_TRUE(Near(r.PixelAt(861, 640), kBlack));
}

TEST_F(OffscreenRenderTest, PngPicturesAreDrawnToo) {
  testing_support::TempDir dir;
  // The test makes its own PNG: a canvas filled with green, saved at 72 x 128. That size has the
  // canvas's shape, so no bars get into the picture.
  ASSERT_TRUE(InstallOne(R"({"size": [720, 1280]})", R"([{"type": "Image", "color": "#22aa44"}])"));
  std::string error;
  ASSERT_TRUE(
      engine::sdl::RenderToPng(*fx.engine, sprites, dir.path() / "green.png", &error, 72, 128))
      << error;

  // The file must exist before it is drawn under this name; the second scene then shows it in a
  // 100 x 100 rect covering x 310..410.
  sprites.AddPicture("green", dir.path() / "green.png");
  ASSERT_TRUE(InstallOne(R"({"size": [100, 100]})", R"([{"type": "Image", "sprite": "green"}])"));
  OffscreenRenderer r(sprites);
  ASSERT_TRUE(r.Render(*fx.engine));
  EXPECT_TRUE(Near(r.PixelAt(360, 640), kGreen));
  // Just outside the rect. Black here shows that the green comes from the small picture and not
  // from the first scene.
  EXPECT_TRUE(Near(r.PixelAt(300, 640), kBlack));
  EXPECT_FALSE(Log::Contains("cannot"));
}

TEST_F(OffscreenRenderTest, RenderToPngReportsWhatWentWrong) {
  ASSERT_TRUE(InstallOne(R"({"size": [10, 10]})", R"([{"type": "Image"}])"));
  std::string error;
  EXPECT_FALSE(engine::sdl::RenderToPng(*fx.engine, sprites, "/nonexistent-dir/shot.png", &error));
  // The message has to name the target path, so the caller can tell which file failed.
  EXPECT_NE(error.find("/nonexistent-dir/shot.png"), std::string::npos) << error;
  // Emptied so that the last check sees only what the second call reports.
  error.clear();
  // A width of 0 must be refused with a message too.
  EXPECT_FALSE(engine::sdl::RenderToPng(*fx.engine, sprites, "/tmp/never.png", &error, 0, 10));
  EXPECT_FALSE(error.empty());
}

// --- text ----------------------------------------------------------------------------------

// A white label filling a 720 x 400 rect at the canvas centre (y 440..840), over black.
class LabelTest : public OffscreenRenderTest {
 protected:
  // The fields follow a comma in the JSON, so they must not be empty. The install is checked with
  // EXPECT because ASSERT returns without a value and cannot be used in a function that returns
  // one.
  engine::TextLabel* Label(const std::string& fields) {
    EXPECT_TRUE(InstallOne(R"({"size": [720, 400]})",
                           R"([{"type": "TextLabel", "color": "#ffffff", )" + fields + "}]"));
    return fx.Find("Thing")->GetComponent<engine::TextLabel>();
  }
  int Ink(int x0, int y0, int x1, int y1) { return InkIn(r, x0, y0, x1, y1, kBlack); }
  // Declared in the derived class, so the base's sprites are already built when the renderer
  // receives them.
  OffscreenRenderer r{sprites};
};

struct AlignCase {
  const char* name;
  const char* fields;
  int x0, y0, x1, y1;  // where all the ink lies
};

class LabelAlignTest : public LabelTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(LabelAlignTest, PutsTheTextWhereItsAlignmentSays) {
  const AlignCase& c = GetParam();
  Label(std::string(R"("text": "Hi", "fontSize": 40, )") + c.fields);
  ASSERT_TRUE(r.Render(*fx.engine));
  // The whole canvas is counted first. If the expected box holds the same number, no ink lies
  // outside it; the lower bound of 100 keeps an empty picture from passing as 0 == 0.
  int all = Ink(0, 0, 720, 1280);
  EXPECT_GT(all, 100);
  EXPECT_EQ(Ink(c.x0, c.y0, c.x1, c.y1), all) << c.name;
}

// The label's rect covers x 0..720 and y 440..840. Each row sets one direction and leaves the
// other at its default, which is the centre: "left" expects x 0..100 but still y 580..700, around
// the middle at 640.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelAlignTest,
    ::testing::Values(AlignCase{"centre", R"("align": "Center")", 300, 580, 420, 700},
                      AlignCase{"left", R"("align": "Left")", 0, 580, 100, 700},
                      AlignCase{"right", R"("align": "Right")", 620, 580, 720, 700},
                      AlignCase{"top", R"("verticalAlign": "Top")", 300, 440, 420, 520},
                      AlignCase{"bottom", R"("verticalAlign": "Bottom")", 300, 760, 420, 840}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LabelTest, VisibleLettersShowsTheFirstLettersInTheirFinalPlaces) {
  engine::TextLabel* label = Label(R"("text": "MMMMMMMM", "fontSize": 40)");
  ASSERT_TRUE(r.Render(*fx.engine));
  const int full = Ink(0, 0, 720, 1280);
  label->visibleLetters = 2;
  ASSERT_TRUE(r.Render(*fx.engine));
  const int two = Ink(0, 0, 720, 1280);
  // Two of eight equal letters should have about a quarter of the ink; a sixth and a third leave
  // room for rounding at the letters' edges. With 2400 pixels in all, two letters would have about
  // 600, between 400 and 800.
  EXPECT_GT(two, full / 6);
  EXPECT_LT(two, full / 3);
  EXPECT_EQ(Ink(0, 0, 360, 1280), two)
      << "centred text types from its left end, not from the centre";
  // Zero means that no letter is shown, not that the limit is off.
  label->visibleLetters = 0;
  ASSERT_TRUE(r.Render(*fx.engine));
  EXPECT_EQ(Ink(0, 0, 720, 1280), 0);
}

TEST_F(LabelTest, NewestLetterIsLiftedByItsEntranceOffset) {
  engine::TextLabel* label =
      Label(R"("text": "MMMM", "fontSize": 40, "align": "Left", "verticalAlign": "Top")");
  label->visibleLetters = 2;
  ASSERT_TRUE(r.Render(*fx.engine));
  const int settledTop = Ink(0, 440, 720, 520);
  // The offset moves only the newest visible letter, here the second, and positive values move it
  // down: from the first line in y 440..520 to y 640..720. The first letter stays, so about half
  // of the ink should remain, under the limit of two thirds.
  label->letterOffsetY = 200;
  ASSERT_TRUE(r.Render(*fx.engine));
  EXPECT_LT(Ink(0, 440, 720, 520), settledTop * 2 / 3)
      << "one of the two letters left the first line";
  EXPECT_GT(Ink(0, 640, 720, 720), 0) << "and appears 200 units lower";
}

TEST_F(LabelTest, WrapsAtTheRectWidthOrNotAtAll) {
  const char* kText =
      R"("text": "a long line of words that cannot fit into one line of this label", "fontSize": 40)";
  Label(kText);
  ASSERT_TRUE(r.Render(*fx.engine));
  // Kept from the wrapped picture, to be compared with the single line below.
  const int middleBand = Ink(0, 620, 720, 660);
  const int outside = Ink(0, 440, 720, 600) + Ink(0, 680, 720, 840);
  EXPECT_GT(outside, 500) << "several lines above and below the middle";

  // Changed on the installed label between two frames, so the second frame must lay the text out
  // anew instead of repeating the wrapped lines.
  fx.Find("Thing")->GetComponent<engine::TextLabel>()->wrap = false;
  ASSERT_TRUE(r.Render(*fx.engine));
  EXPECT_EQ(Ink(0, 440, 720, 600) + Ink(0, 680, 720, 840), 0) << "one line, overflowing sideways";
  // Unwrapped, the line runs through the middle across the full width, so the middle must hold
  // more ink than the wrapped text had there.
  EXPECT_GT(Ink(0, 600, 720, 680), middleBand);
}

TEST_F(LabelTest, JapaneseWrapsBetweenLettersAndLineFeedsBreak) {
  // The text has 25 letters and no space. At about 60 units a letter it needs some 1500 units,
  // twice the rect's width, so it can only fit by breaking between letters.
  Label(
      R"("text": "日本語の文章は空白がなくても行の幅で折り返されます", "fontSize": 60, "verticalAlign": "Top")");
  ASSERT_TRUE(r.Render(*fx.engine));
  EXPECT_GT(Ink(0, 440, 720, 520), 1000) << "first line";
  EXPECT_GT(Ink(0, 530, 720, 600), 1000) << "second line";
  EXPECT_FALSE(Log::Contains("no glyph"));

  // Two single letters are far too narrow to wrap, so only the line feed can put the second one on
  // its own line. With one letter on each line, the limits are lower than above.
  fx.Find("Thing")->GetComponent<engine::TextLabel>()->text = "上\n下";
  ASSERT_TRUE(r.Render(*fx.engine));
  EXPECT_GT(Ink(0, 440, 720, 520), 300);
  EXPECT_GT(Ink(0, 530, 720, 600), 300);
}

TEST_F(LabelTest, BoldTextHasMoreInk) {
  engine::TextLabel* label = Label(R"("text": "Bold words", "fontSize": 40)");
  ASSERT_TRUE(r.Render(*fx.engine));
  const int regular = Ink(0, 0, 720, 1280);
  label->bold = true;
  ASSERT_TRUE(r.Render(*fx.engine));
  // Bold must add more than a tenth: 1000 pixels of regular ink would need over 1100. Multiplying
  // before dividing keeps the integer arithmetic from losing the tenth.
  EXPECT_GT(Ink(0, 0, 720, 1280), regular * 11 / 10);
}

TEST_F(LabelTest, LetterOutsideTheFontIsLoggedOnce) {
  // The raw string passes the escapes on to the JSON parser, which has to join the pair into one
  // letter: 0x10000 + (0xdf00 - 0xdc00) = 0x10300.
  Label(R"("text": "\ud800\udf00", "fontSize": 40)");  // U+10300, Old Italic
  ASSERT_TRUE(r.Render(*fx.engine));
  ASSERT_TRUE(r.Render(*fx.engine));
  EXPECT_EQ(Log::Count("no glyph for U+10300"), 1u);
}

TEST_F(OffscreenRenderTest, MissingFontLeavesLabelsUndrawnAndIsLoggedOnce) {
  ASSERT_TRUE(InstallOne(R"({"size": [720, 400]})",
                         R"([{"type": "TextLabel", "text": "words", "color": "#ffffff"}])"));
  // The font path is passed to the renderer's constructor, yet the missing file is no failure:
  // both frames render and just the labels stay empty.
  OffscreenRenderer r(sprites, 720, 1280, "/nonexistent/font.ttf");
  ASSERT_TRUE(r.Render(*fx.engine));
  ASSERT_TRUE(r.Render(*fx.engine));
  EXPECT_EQ(InkIn(r, 0, 0, 720, 1280, kBlack), 0);
  EXPECT_EQ(Log::Count("cannot open the font /nonexistent/font.ttf"), 1u);
}

// Frames of a fade: the room beneath the veil is painted once and copied while only the veil's
// opacity changes. Each frame must equal a full repaint of the same scene, pixel for pixel,
// including the frames after the part beneath changed.
TEST_F(OffscreenRenderTest, FadeFramesFromTheComposedRoomEqualFullRepaints) {
  std::string scene = sdl_testing::ReadText(FixtureDir() / "scene.json");
  const std::string veil =
      R"({"name": "Veil", "rect": {"size": [720, 1280]},
          "components": [{"type": "Image", "color": "#10203000", "raycastTarget": false}]})";
  // The veil goes in before the last closing bracket, which must therefore be the end of the root
  // array in the scene file. The leading comma needs at least one object ahead of it.
  scene.insert(scene.rfind(']'), "," + veil);  // the last root object: on top, as a fader
  ASSERT_TRUE(fx.Install(scene));
  engine::GameObject* veilObject = fx.Find("Veil");
  ASSERT_NE(veilObject, nullptr);
  fx.Frames(1);
  // Both paint the same scene: kept may reuse its composed room from frame to frame, while fresh
  // is made to repaint. The quarter size keeps the comparison to 180 * 320 = 57,600 pixels a
  // frame.
  OffscreenRenderer kept(sprites, 180, 320), fresh(sprites, 180, 320);
  auto* image = veilObject->GetComponent<engine::Image>();
  // The repeated 0.6 gives a frame in which the veil does not change at all, and 1.0 ends with the
  // room fully covered.
  const float alphas[] = {0.2f, 0.4f, 0.6f, 0.6f, 0.8f, 1.0f};
  for (size_t frame = 0; frame < std::size(alphas); ++frame) {
    image->color.a = alphas[frame];
    // The opacity changes in this same frame, from 0.6 to 0.8, so the kept room must be recognised
    // as outdated even though the veil changed as well.
    if (frame == 4) fx.Find("Chest")->SetActive(false);  // beneath the veil: composed anew
    fx.Frames(1);
    ASSERT_TRUE(kept.Render(*fx.engine));
    // Without this, fresh could also copy its composed room, and the comparison would no longer be
    // against a full repaint.
    fresh.ForgetComposite();
    ASSERT_TRUE(fresh.Render(*fx.engine));
    int different = 0;
    for (int y = 0; y < 320; ++y) {
      // Compared exactly, without the tolerance that Near allows; each differing pixel adds 1.
      for (int x = 0; x < 180; ++x) different += !(kept.PixelAt(x, y) == fresh.PixelAt(x, y));
    }
    EXPECT_EQ(different, 0) << "frame " << frame;
  }
}

}  // namespace
