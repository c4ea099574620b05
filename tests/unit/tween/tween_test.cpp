// Tweens on the simulated clock: joined steps, start delay, callback order, fades, destroyed
// targets and owners, Kill.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tween/tween_system.h"
#include "tests/unit/test_support.h"

using namespace engine;
using testing_support::EngineFixture;

namespace {

// Cover starts at alpha 0 so that a fade to 1 is visible. Script has no part in any animation and
// only lends its component as the owner of sequences.
const char* kScene = R"({"objects": [
  {"name": "Note", "rect": {"pos": [0, 0]}, "components": [{"type": "Image"}]},
  {"name": "Cover", "components": [{"type": "CanvasGroup", "alpha": 0}]},
  {"name": "Script", "components": [{"type": "CanvasGroup"}]}
]})";

// On its first Update: plays a one-second move and starts a one-second timed wait.
class StartsMoveAndWait : public Component {
 public:
  static constexpr std::string_view kTypeName = "StartsMoveAndWait";
  TweenSystem* tweens = nullptr;
  GameObject* target = nullptr;
  bool waited = false;

 protected:
  // Update runs every frame, so started_ limits this to the first one. Both timers start within
  // the same call, which is what lets the test compare the frames they end on.
  void Update() override {
    if (started_) return;
    started_ = true;
    tweens->NewSequence(this).Append(MoveLocal(target, {60, 0}, 1, Ease::Linear)).Play();
    StartRoutine(Wait());
  }

 private:
  Routine Wait() {
    co_await WaitForSeconds{1};
    waited = true;
  }
  bool started_ = false;
};

class TweenTest : public ::testing::Test {
 protected:
  TweenTest() {
    // The tween system joins the engine before the scene is installed, and the fixture keeps a
    // plain pointer to it while the engine owns it.
    tweens = &fx.engine->AddSystem(std::make_unique<TweenSystem>());
    EXPECT_TRUE(fx.Install(kScene));
    note = fx.Find("Note");
    noteImage = note->GetComponent<Image>();
    cover = fx.Find("Cover")->GetComponent<CanvasGroup>();
    owner = fx.Find("Script")->GetComponent<CanvasGroup>();
  }
  // Makes a callback that adds a word to the journal. The word is captured by value because the
  // callback runs long after this function has returned.
  std::function<void()> Mark(std::string what) {
    return [this, what] { journal.push_back(what); };
  }

  EngineFixture fx;
  TweenSystem* tweens = nullptr;
  GameObject* note = nullptr;
  Image* noteImage = nullptr;
  CanvasGroup* cover = nullptr;
  Component* owner = nullptr;  // stands for the script that builds the sequence
  std::vector<std::string> journal;
};

TEST_F(TweenTest, AMoveJoinedWithAFadeReachesBothTargetsAtTheSameMoment) {
  tweens->NewSequence(owner)
      .Append(MoveLocal(note, {300, -120}, 1, Ease::InOutSine))
      .Join(FadeImage(noteImage, 0, 1, Ease::OutSine))
      .OnComplete(Mark("complete"))
      .Play();
  // At half time the move stands at 300 x 0.5 = 150, and the fade at 1 - sin(45 degrees), about
  // 0.29.
  fx.Seconds(0.5);
  EXPECT_NEAR(note->Rect().position.x, 150, 1) << "InOutSine is half way at half time";
  EXPECT_GT(noteImage->color.a, 0);
  EXPECT_LT(noteImage->color.a, 0.5) << "OutSine fades faster than linear at first";
  // Stops one frame short of the end, so the next frame must bring the exact target, the zero
  // alpha and the callback all together.
  fx.Seconds(0.5 - 1.0 / 60);
  EXPECT_NE(note->Rect().position, (Vec2{300, -120}));
  EXPECT_TRUE(journal.empty());
  fx.Frames(1);  // 1 s
  EXPECT_EQ(note->Rect().position, (Vec2{300, -120}));
  EXPECT_EQ(noteImage->color.a, 0);
  EXPECT_EQ(journal, std::vector<std::string>{"complete"});
}

TEST_F(TweenTest, TheStartDelayHoldsTheStartCallbackAndEverySteps) {
  tweens->NewSequence(owner)
      .OnStart(Mark("start"))
      .SetDelay(1)
      .Append(MoveLocal(note, {0, 160}, 1, Ease::Linear))
      .Play();
  // One frame before the delay runs out nothing may have happened. The next frame runs the start
  // callback, and half a second later the linear move is at 160 x 0.5 = 80.
  fx.Seconds(1 - 1.0 / 60);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(note->Rect().position, (Vec2{0, 0}));
  fx.Frames(1);
  EXPECT_EQ(journal, std::vector<std::string>{"start"});
  fx.Seconds(0.5);
  EXPECT_NEAR(note->Rect().position.y, 80, 0.01);
  fx.Seconds(0.5);
  EXPECT_EQ(note->Rect().position, (Vec2{0, 160}));
}

TEST_F(TweenTest, CallbacksRunOnceEachInTimelineOrder) {
  tweens->NewSequence(owner)
      .OnStart(Mark("start"))
      .Append(MoveLocal(note, {10, 0}, 0.5))
      .AppendCallback(Mark("middle"))
      .AppendInterval(0.5)
      .OnComplete(Mark("complete"))
      .Play();
  // The samples fall at 0.25 s, inside the move, and at 0.75 s, after the middle callback at 0.5 s
  // and inside the interval. The last five seconds show that nothing repeats and that the finished
  // sequence is removed.
  fx.Seconds(0.25);
  EXPECT_EQ(journal, std::vector<std::string>{"start"});
  fx.Seconds(0.5);
  EXPECT_EQ(journal, (std::vector<std::string>{"start", "middle"}));
  fx.Seconds(5);
  EXPECT_EQ(journal, (std::vector<std::string>{"start", "middle", "complete"}));
  EXPECT_EQ(tweens->Count(), 0u);
}

TEST_F(TweenTest, ShortJumpsCrossedInOneFrameStillChainTheirStartValues) {
  // The flying note: jump in 1 ms (well inside one frame), then fly from the jump's end.
  Sequence& s = tweens->NewSequence(owner);
  // The alpha is cleared when the sequence starts, so the fade to 1 that joins the first jump has
  // to begin from 0.
  s.OnStart([this] { noteImage->color.a = 0; });
  for (Vec2 from : {Vec2{214, 72}, Vec2{0, 160}}) {
    s.Append(MoveLocal(note, from, 0.001)).Join(FadeImage(noteImage, 1, 0.001));
    s.Append(MoveLocal(note, from + Vec2{100, 100}, 1, Ease::InOutSine))
        .Join(FadeImage(noteImage, 0, 1, Ease::OutSine));
  }
  s.OnComplete(Mark("complete")).Play();
  // Two rounds of 0.001 + 1 s. A joined step runs beside the one before it and adds no time.
  EXPECT_DOUBLE_EQ(s.Duration(), 2.002);
  // One frame of about 16.7 ms covers the whole 1 ms jump and the first 15.7 ms of the flight. The
  // flight must read its start value after the jump has finished, or it would leave from 0 instead
  // of 214.
  fx.Frames(1);
  EXPECT_NEAR(note->Rect().position.x, 214, 0.5) << "starts its flight from the jump's target";
  EXPECT_GT(noteImage->color.a, 0.95);
  fx.Seconds(1.0);
  EXPECT_NEAR(note->Rect().position.x, 0, 0.5);
  EXPECT_NEAR(note->Rect().position.y, 160, 0.5);
  fx.Seconds(1.0);
  // The second flight ends at {0, 160} + {100, 100}, and the comparison is exact because the last
  // step lands on its target.
  EXPECT_EQ(note->Rect().position, (Vec2{100, 260}));
  EXPECT_EQ(noteImage->color.a, 0);
  EXPECT_EQ(journal, std::vector<std::string>{"complete"});
}

TEST_F(TweenTest, AFadeCompletesOnceAfterAlphaReachedItsTarget) {
  std::vector<float> alphaAtCallback;
  tweens->FadeCanvasGroup(cover, 1, 0.5, [&] { alphaAtCallback.push_back(cover->alpha); });
  fx.Seconds(0.25);
  // OutQuad gives 1 - 0.5 x 0.5 = 0.75 at half time.
  EXPECT_GT(cover->alpha, 0.5f) << "the default ease (OutQuad) is past half way at half time";
  EXPECT_LT(cover->alpha, 1.0f);
  EXPECT_TRUE(alphaAtCallback.empty());
  fx.Seconds(0.25);
  EXPECT_EQ(alphaAtCallback, std::vector<float>{1.0f});
  fx.Seconds(1);
  EXPECT_EQ(alphaAtCallback.size(), 1u);
}

TEST_F(TweenTest, AFadeStartsFromTheCurrentAlpha) {
  cover->alpha = 0.6f;
  tweens->FadeCanvasGroup(cover, 0, 1, {});
  // The first frame covers about 3% of the way, from 0.6 to roughly 0.58. A fade that began from 1
  // would still be above 0.9 and fail the first check.
  fx.Frames(1);
  EXPECT_LT(cover->alpha, 0.6f);
  EXPECT_GT(cover->alpha, 0.5f);
  fx.Seconds(1);
  EXPECT_EQ(cover->alpha, 0);
}

TEST_F(TweenTest, ASequencePlayedInUpdateEndsOnTheFrameOfATimedWaitStartedThere) {
  auto* both = fx.Find("Script")->AddComponent<StartsMoveAndWait>();
  both->tweens = tweens;
  both->target = note;
  int frames = 0;
  // The move may not arrive before the wait is over, and the check after the loop shows that it
  // does not arrive later either. The limit of 200 frames, over three seconds, keeps a wait that
  // never ends from hanging the test.
  while (!both->waited && frames < 200) {
    EXPECT_LT(note->Rect().position.x, 60) << "frame " << frames;
    fx.Frames(1);
    ++frames;
  }
  EXPECT_TRUE(both->waited);
  EXPECT_EQ(note->Rect().position.x, 60);
}

TEST_F(TweenTest, ADestroyedTargetEndsItsSequenceQuietly) {
  tweens->NewSequence(owner)
      .Append(MoveLocal(note, {100, 0}, 1))
      .Join(FadeGroup(cover, 1, 1))
      .OnComplete(Mark("complete"))
      .Play();
  fx.Seconds(0.5);
  fx.engine->Destroy(note);
  // Taken right after the destruction, with the joined fade half done, so any further step on the
  // surviving cover would show as a difference.
  const float coverAlpha = cover->alpha;
  fx.Seconds(2);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(cover->alpha, coverAlpha) << "the rest of the sequence stops too";
  EXPECT_EQ(tweens->Count(), 0u);
}

TEST_F(TweenTest, ADestroyedCanvasGroupEndsItsFadeWithoutTheCallback) {
  tweens->FadeCanvasGroup(cover, 1, 0.5, Mark("faded"));
  fx.Frames(3);
  fx.engine->Destroy(fx.Find("Cover"));
  fx.Seconds(1);
  EXPECT_TRUE(journal.empty());
}

TEST_F(TweenTest, ADestroyedOwnerEndsItsSequencesBeforeAnyCallback) {
  tweens->NewSequence(owner)
      .OnStart(Mark("start"))
      .SetDelay(0.5)
      .Append(MoveLocal(note, {9, 9}, 1))
      .Play();
  // The owner goes during the start delay, so not even the start callback may run and the note
  // must not move.
  fx.engine->Destroy(fx.Find("Script"));
  fx.Seconds(2);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(note->Rect().position, (Vec2{0, 0}));
}

TEST_F(TweenTest, KillEndsOnlyThatOwnersSequences) {
  // Any component can own sequences, and cover serves here only as a second owner.
  Component* other = cover;
  tweens->NewSequence(owner).Append(MoveLocal(note, {50, 0}, 1)).OnComplete(Mark("mine")).Play();
  tweens->NewSequence(other).AppendInterval(1).OnComplete(Mark("other")).Play();
  fx.Seconds(0.5);
  const Vec2 where = note->Rect().position;
  // Both sequences last 1 s and are half done. Only the second may run on to its callback.
  tweens->Kill(owner);
  fx.Seconds(1);
  EXPECT_EQ(note->Rect().position, where);
  EXPECT_EQ(journal, std::vector<std::string>{"other"});
}

TEST_F(TweenTest, ACallbackMayKillItsOwnSequence) {
  tweens->NewSequence(owner)
      .OnStart([this] { tweens->Kill(owner); })
      .Append(MoveLocal(note, {50, 0}, 1))
      .OnComplete(Mark("complete"))
      .Play();
  fx.Seconds(2);
  EXPECT_EQ(note->Rect().position, (Vec2{0, 0}));
  EXPECT_TRUE(journal.empty());
}

TEST_F(TweenTest, ASequenceWaitsForPlayAndIgnoresChangesAfterIt) {
  Sequence& s = tweens->NewSequence(owner);
  s.Append(MoveLocal(note, {50, 0}, 0.5));
  fx.Seconds(1);
  EXPECT_EQ(note->Rect().position, (Vec2{0, 0}));
  s.Play();
  // The sequence is fixed once played: the late step adds no time, and the note stays at 50
  // instead of going on to -50.
  s.Append(MoveLocal(note, {-50, 0}, 0.5));
  EXPECT_DOUBLE_EQ(s.Duration(), 0.5);
  fx.Seconds(2);
  EXPECT_EQ(note->Rect().position, (Vec2{50, 0}));
}

TEST_F(TweenTest, AStepOnNoTargetOnlyTakesItsTime) {
  tweens->NewSequence(owner)
      .Append(FadeImage(nullptr, 0, 0.5))
      .Append(MoveLocal(note, {20, 0}, 0.5))
      .OnComplete(Mark("complete"))
      .Play();
  fx.Seconds(0.5);
  EXPECT_EQ(note->Rect().position, (Vec2{0, 0}));
  fx.Seconds(0.5);
  EXPECT_EQ(note->Rect().position, (Vec2{20, 0}));
  EXPECT_EQ(journal, std::vector<std::string>{"complete"});
}

struct EaseCase {
  Ease ease;
  double atQuarter;  // eased value at t = 0.25
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, RunsFromZeroToOneThroughItsCurve) {
  EXPECT_EQ(Evaluate(GetParam().ease, 0), 0);
  EXPECT_EQ(Evaluate(GetParam().ease, 1), 1);
  EXPECT_NEAR(Evaluate(GetParam().ease, 0.25), GetParam().atQuarter, 1e-4);
  EXPECT_EQ(Evaluate(GetParam().ease, 2), 1) << "clamped";
}

// The values follow from each curve at a quarter, for example OutQuad 1 - 0.75 x 0.75 = 0.4375 and
// OutSine sin(22.5 degrees) = 0.38268. The sine values are rounded to five decimals, which the
// tolerance of 1e-4 allows for.
INSTANTIATE_TEST_SUITE_P(Curves, EaseTest,
                         ::testing::Values(EaseCase{Ease::Linear, 0.25},
                                           EaseCase{Ease::InSine, 0.07612},
                                           EaseCase{Ease::OutSine, 0.38268},
                                           EaseCase{Ease::InOutSine, 0.14645},
                                           EaseCase{Ease::OutQuad, 0.4375}));

}  // namespace
