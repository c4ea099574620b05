// Hit testing: the top-most tap-catching image takes the tap; hidden, covered, locked and
// non-interactable elements take nothing.
#include "engine/ui/hit_test.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "tests/unit/core/recorder.h"
#include "tests/unit/test_support.h"

using namespace engine;
using testing_support::EngineFixture;
using testing_support::Recorder;

namespace {

// Two buttons side by side, a cover over the right one, a locked group and a disabled button.
const char* kScene = R"({"objects": [
  {"name": "Canvas", "rect": {"size": [720, 1280]}, "children": [
    {"name": "Left", "rect": {"pos": [-200, 0], "size": [100, 100]},
     "components": [{"type": "Image"}, {"type": "Button", "onClick": ["Recorder.Poke"]},
                    {"type": "Recorder", "label": "left"}]},
    {"name": "Right", "rect": {"pos": [200, 0], "size": [100, 100]},
     "components": [{"type": "Image"}, {"type": "Button", "onClick": ["Recorder.Poke"]},
                    {"type": "Recorder", "label": "right"}]},
    {"name": "Cover", "rect": {"pos": [200, 0], "size": [150, 150]}, "components": [{"type": "Image"}]},
    {"name": "Locked", "rect": {"pos": [0, 300], "size": [200, 200]}, "components": [{"type": "CanvasGroup", "interactable": false}],
     "children": [{"name": "Inner", "rect": {"size": [100, 100]},
       "components": [{"type": "Image"}, {"type": "Button", "onClick": ["Recorder.Poke"]}, {"type": "Recorder", "label": "inner"}]}]},
    {"name": "Disabled", "rect": {"pos": [0, -300], "size": [100, 100]},
     "components": [{"type": "Image"}, {"type": "Button", "interactable": false, "onClick": ["Recorder.Poke"]},
                    {"type": "Recorder", "label": "disabled"}]},
    {"name": "Rotated", "rect": {"pos": [0, -500], "size": [200, 20], "rotation": [0, 0, 90]},
     "components": [{"type": "Image"}, {"type": "Button", "onClick": ["Recorder.Poke"]}, {"type": "Recorder", "label": "rotated"}]}
  ]}]})";

// Every test gets a new instance, so poke counts start afresh and a change such as hiding Left or
// unlocking the group does not carry over.
class HitTestTest : public ::testing::Test {
 protected:
  HitTestTest() {
    // The scene names Recorder both as a component type and in its onClick handlers, so the type
    // is registered before the scene is installed.
    fx.registry.Add<Recorder>();
    fx.Install(kScene);
  }
  // The path must name an object that carries a Recorder, since neither lookup is checked;
  // Canvas/Cover, for one, has none.
  int Pokes(const char* path) { return fx.Find(path)->GetComponent<Recorder>()->pokes; }
  EngineFixture fx;
};

// Canvas points are from the top-left corner; the canvas centre is (360, 640).
TEST_F(HitTestTest, TapOnAButtonRunsItsBoundHandler) {
  TapResult r = fx.engine->Tap({160, 640});
  EXPECT_TRUE(r.delivered);
  EXPECT_EQ(Pokes("Canvas/Left"), 1);
}

struct RefusedCase {
  const char* name;
  Vec2 point;
  // Matched anywhere in the reason, so the wording around it may change without breaking the case.
  const char* reasonFragment;
};

TEST_F(HitTestTest, RefusedTapsReachNoHandler) {
  // Left stays hidden for the whole table; its point (160, 640) takes a tap in the test above, so
  // only the hiding can explain the refusal.
  fx.Find("Canvas/Left")->SetActive(false);
  // Each point is the centre plus the object's pos, with y growing downwards: Locked is at 640 +
  // 300 = 940, Disabled at 640 - 300 = 340. Cover spans x 485 to 635 and so hides all of Right,
  // 510 to 610.
  const RefusedCase cases[] = {
      {"covered", {560, 640}, "covered by Canvas/Cover"},
      {"locked group", {360, 940}, "locked"},
      {"not interactable", {360, 340}, "not interactable"},
      {"inactive", {160, 640}, "nothing tappable"},
      {"empty canvas", {30, 30}, "nothing tappable"},
  };
  for (const RefusedCase& c : cases) {
    TapResult r = fx.engine->Tap(c.point);
    EXPECT_FALSE(r.delivered) << c.name;
    EXPECT_NE(r.reason.find(c.reasonFragment), std::string::npos) << c.name << ": " << r.reason;
  }
  EXPECT_EQ(Pokes("Canvas/Right") + Pokes("Canvas/Locked/Inner") + Pokes("Canvas/Disabled"), 0);
}

TEST_F(HitTestTest, DisablingTheCoverOrItsTapCatchingLetsTheTapThrough) {
  // Cover stays active in its place; it merely stops catching taps, so the same point now reaches
  // Right beneath it.
  fx.Find("Canvas/Cover")->GetComponent<Image>()->raycastTarget = false;
  EXPECT_TRUE(fx.engine->Tap({560, 640}).delivered);
  EXPECT_EQ(Pokes("Canvas/Right"), 1);
}

TEST_F(HitTestTest, UnlockingTheGroupLetsItsButtonsTakeTaps) {
  // The lock sits on the parent group while Inner's own button is interactable, so lifting it
  // there is enough.
  fx.Find("Canvas/Locked")->GetComponent<CanvasGroup>()->Unlock();
  EXPECT_TRUE(fx.engine->Tap({360, 940}).delivered);
}

TEST_F(HitTestTest, RotationTurnsTheRectItsHitAreaWithIt) {
  // 200 x 20 turned a quarter: now 20 wide and 200 tall around (360, 140).
  EXPECT_TRUE(fx.engine->Tap({360, 140 + 90}).delivered);
  // This point lies inside the unturned rect (x 260 to 460) but outside the turned one (350 to
  // 370), so ignoring the rotation would fail here.
  EXPECT_FALSE(fx.engine->Tap({360 + 90, 140}).delivered);
}

TEST_F(HitTestTest, TappableListsWhatAFingerCouldReachTopMostFirst) {
  std::vector<std::string> paths;
  for (GameObject* o : TappableObjects(*fx.engine)) paths.push_back(o->Path());
  // Order counts: Rotated is the later sibling and so lies above Left. Right is covered, Inner
  // locked, Disabled not interactable, and Cover has no button.
  EXPECT_EQ(paths, (std::vector<std::string>{"Canvas/Rotated", "Canvas/Left"}));
}

}  // namespace
