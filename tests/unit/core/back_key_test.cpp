// The back key: offered to the engine's systems before any component, taken by one on top.
#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "tests/unit/test_support.h"

namespace {

// Counts the frames in which the game saw the back key.
class BackKeyProbe : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "BackKeyProbe";
  int seen = 0;

 protected:
  void Update() override { seen += engine().BackKeyDown() ? 1 : 0; }
};

// Something drawn over the game: takes the key while `covering`; counts the offers.
class Cover : public engine::EngineSystem {
 public:
  void Tick(double) override {}
  bool TakeBackKey() override {
    ++offers;
    return covering;
  }
  bool covering = false;
  int offers = 0;
};
class LowerCover : public Cover {};
class UpperCover : public Cover {};

class BackKeyTest : public ::testing::Test {
 protected:
  BackKeyTest()
      : upper(fx.engine->AddSystem(std::make_unique<UpperCover>())),
        lower(fx.engine->AddSystem(std::make_unique<LowerCover>())),
        game(fx.engine->CreateObject("Game")->AddComponent<BackKeyProbe>()) {
    fx.Frames(1);
  }
  void Press() {
    fx.engine->PressBack();
    fx.Frames(1);
  }

  testing_support::EngineFixture fx;
  UpperCover& upper;
  LowerCover& lower;
  BackKeyProbe* game;
};

TEST_F(BackKeyTest, WithNothingOnTopTheGameSeesItForOneFrame) {
  Press();
  fx.Frames(3);
  EXPECT_EQ(game->seen, 1);
  EXPECT_EQ(upper.offers, 1);
  EXPECT_EQ(lower.offers, 1);
}

TEST_F(BackKeyTest, ASystemOnTopTakesItBeforeTheGameAndTheOnesAddedAfterIt) {
  upper.covering = true;
  Press();
  EXPECT_EQ(game->seen, 0);
  EXPECT_EQ(upper.offers, 1);
  EXPECT_EQ(lower.offers, 0) << "the first system to take it ends the offer";

  upper.covering = false;
  lower.covering = true;
  Press();
  EXPECT_EQ(game->seen, 0);
  EXPECT_EQ(lower.offers, 1);

  lower.covering = false;
  Press();
  EXPECT_EQ(game->seen, 1);
}

TEST_F(BackKeyTest, OfferedOnlyInTheFramesItGoesDown) {
  fx.Frames(5);
  EXPECT_EQ(upper.offers, 0);
  EXPECT_EQ(lower.offers, 0);
}

}  // namespace
