// Building a frame's draw list from the scene tree.
#include "engine/backends/sdl/draw_list.h"

#include <gtest/gtest.h>

#include "engine/ui/text_label.h"
#include "tests/unit/test_support.h"

using engine::sdl::BuildDrawList;
using engine::sdl::DrawKind;
using engine::sdl::DrawList;
using testing_support::EngineFixture;

namespace {

// Three objects leave something to draw: Picture (a sprite and a label), Panel and Tinted. Each of
// the others has one reason to be left out: inactive object, disabled component, place beyond the
// canvas, empty text, or a group with alpha 0.
const char* kScene = R"({"objects": [
  {"name": "Picture", "components": [{"type": "Image", "sprite": "room"},
                                     {"type": "TextLabel", "text": "over the picture"}]},
  {"name": "Panel", "components": [{"type": "Image", "color": "#ff000080"}]},
  {"name": "Hidden", "active": false, "components": [{"type": "Image", "sprite": "hidden"}]},
  {"name": "Disabled", "components": [{"type": "Image", "sprite": "disabled", "enabled": false}]},
  {"name": "FarAway", "rect": {"pos": [2000, 0]}, "components": [{"type": "Image", "sprite": "far"}]},
  {"name": "NoText", "components": [{"type": "TextLabel", "text": ""}]},
  {"name": "Faded", "components": [{"type": "CanvasGroup", "alpha": 0.5}], "children": [
    {"name": "Tinted", "components": [{"type": "Image", "sprite": "tinted", "color": [1, 1, 1, 0.8]}]}]},
  {"name": "Gone", "components": [{"type": "CanvasGroup", "alpha": 0}], "children": [
    {"name": "Inside", "components": [{"type": "Image", "sprite": "gone"}]}]}
]})";

TEST(DrawListTest, ListsWhatIsVisibleBackToFront) {
  EngineFixture fx;
  ASSERT_TRUE(fx.Install(kScene));
  DrawList list = BuildDrawList(*fx.engine);
  // Two entries from Picture, one from Panel and one from Tinted, in scene order.
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].kind, DrawKind::Sprite);
  EXPECT_EQ(list[0].content, "room");
  EXPECT_EQ(list[1].kind, DrawKind::Text) << "an object's label draws over its image";
  EXPECT_EQ(list[1].content, "over the picture");
  EXPECT_EQ(list[2].kind, DrawKind::Fill);
  // The last two hex digits are the alpha: 0x80 is 128, so 128 / 255, about 0.502.
  EXPECT_NEAR(list[2].color.a, 128 / 255.0f, 1e-4f);
  EXPECT_EQ(list[3].content, "tinted");
  // 0.8 from the tint times 0.5 from the Faded group.
  EXPECT_NEAR(list[3].color.a, 0.4f, 1e-5f) << "tint alpha times the group's";
  // Picture has no rect of its own and sits at the centre of the 720 x 1280 canvas.
  EXPECT_FLOAT_EQ(list[0].world.tx, 360) << "rect frames map to the canvas";
  EXPECT_FLOAT_EQ(list[0].world.ty, 640);
}

TEST(DrawListTest, EqualListsMeanAnUnchangedPicture) {
  EngineFixture fx;
  ASSERT_TRUE(fx.Install(kScene));
  const DrawList first = BuildDrawList(*fx.engine);
  EXPECT_EQ(BuildDrawList(*fx.engine), first);

  // The text stays the same; the number of letters shown must count in the comparison too. Setting
  // it back to -1 gives the first list again, so equality depends on values and not on whether
  // anything was written.
  fx.Find("Picture")->GetComponent<engine::TextLabel>()->visibleLetters = 3;
  EXPECT_NE(BuildDrawList(*fx.engine), first);
  fx.Find("Picture")->GetComponent<engine::TextLabel>()->visibleLetters = -1;
  EXPECT_EQ(BuildDrawList(*fx.engine), first);

  // A shift of a single unit is enough to make the lists differ.
  fx.Find("Panel")->Rect().position.x += 1;
  EXPECT_NE(BuildDrawList(*fx.engine), first);
}

}  // namespace
