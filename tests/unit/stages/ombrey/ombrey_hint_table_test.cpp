// Ombrey's hint table: the first step not done decides the hint and the answer.
#include "game/stages/ombrey/ombrey_hint_table.h"

#include <string>

#include <gtest/gtest.h>

#include "game/progress/save_store.h"
#include "tests/unit/hints/hint_progress.h"
#include "tests/unit/hints/hint_steps.h"

using escape::ItemStatus;
using escape::ItemTypes;
using escape::OmbreyHintMessage;
using hint_testing::DeedsBefore;
using hint_testing::DeedsWithout;
using hint_testing::Get;
using hint_testing::OmbreyAllDone;
using hint_testing::OmbreySteps;
using hint_testing::StageProgress;
using hint_testing::Use;

namespace {

constexpr size_t kCoinStep = 19;  // step 20: all three coins handed over

// The parameter is a zero-based index into OmbreySteps, one less than the step's number if they
// count from 1 as at kCoinStep.
class OmbreyHintStep : public ::testing::TestWithParam<size_t> {};

// This test and the next enclose the rule from both sides: here nothing after the step is done,
// there everything else is. Both must give the same row, so later progress may never hide an
// earlier gap.
TEST_P(OmbreyHintStep, FirstStepNotDoneGivesItsRow) {
  StageProgress stage;
  stage.Apply(DeedsBefore(OmbreySteps(), GetParam()));
  EXPECT_EQ(OmbreyHintMessage(stage.Data()), OmbreySteps()[GetParam()].expected);
}

TEST_P(OmbreyHintStep, EveryOtherStepDoneStillGivesItsRow) {
  StageProgress stage;
  stage.Apply(DeedsWithout(OmbreySteps(), GetParam()));
  EXPECT_EQ(OmbreyHintMessage(stage.Data()), OmbreySteps()[GetParam()].expected);
}

// The end of the range is excluded, so each index of the table is used once and a new step is
// covered without a change here.
INSTANTIATE_TEST_SUITE_P(Table, OmbreyHintStep, ::testing::Range<size_t>(0, OmbreySteps().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           // Pads the number to two digits, so 9 becomes Step09 and 10 becomes
                           // Step10. GoogleTest requires these names to be unique.
                           const int number = OmbreySteps()[info.param].number;
                           return std::string(number < 10 ? "Step0" : "Step") +
                                  std::to_string(number);
                         });

TEST(OmbreyHintTable, EverythingDoneGivesTheFinalLockWithItsAnswer) {
  StageProgress stage;
  // The size is one past the last index, so no step is left out.
  stage.Apply(DeedsBefore(OmbreySteps(), OmbreySteps().size()));
  EXPECT_EQ(OmbreyHintMessage(stage.Data()), OmbreyAllDone());
}

TEST(OmbreyHintTable, HoeNotFoundWinsOverTheItemAfterIt) {
  StageProgress stage;
  stage.Apply(DeedsBefore(OmbreySteps(), 5));
  stage.Apply({Get(ItemTypes::Item004)});
  EXPECT_EQ(OmbreyHintMessage(stage.Data()), (std::vector<int32_t>{109, 110}));
}

// Two coins handed over and the third only carried, whichever it is: still the coin hint.
TEST(OmbreyHintTable, AnyCoinNotHandedOverGivesTheCoinHint) {
  const ItemTypes coins[] = {ItemTypes::Item011, ItemTypes::Item012, ItemTypes::Item013};
  for (ItemTypes held : coins) {
    SCOPED_TRACE(static_cast<int>(held));
    StageProgress stage;
    stage.Apply(DeedsBefore(OmbreySteps(), kCoinStep));
    // With Item011 held, only 012 and 013 are used here; the other two rounds leave out 012 and
    // 013 in turn.
    for (ItemTypes coin : coins) {
      if (coin != held) stage.Apply({Use(coin)});
    }
    EXPECT_EQ(OmbreyHintMessage(stage.Data()), std::vector<int32_t>{127});
  }
}

// Characters, the pot and the ladder leave items Used, not carried: that still counts as picked up.
TEST(OmbreyHintTable, ItemsUsedUpCountAsPickedUp) {
  StageProgress stage;
  stage.Apply(DeedsBefore(OmbreySteps(), OmbreySteps().size()));
  // Only the item statuses are overwritten; the flags stay as the finished steps left them.
  for (int item = 0; item < 50; ++item) {
    stage.Data().SaveItemStatus(static_cast<ItemTypes>(item), ItemStatus::Used);
  }
  EXPECT_EQ(OmbreyHintMessage(stage.Data()), OmbreyAllDone());
}

TEST(OmbreyHintTable, ReadsTheProgressBackAfterARestart) {
  StageProgress stage;
  stage.Apply(DeedsBefore(OmbreySteps(), 32));  // up to the doll girl's talk
  stage.Restart();
  // Index 32 is the first step not applied above, so its row must still be the answer after the
  // restart.
  EXPECT_EQ(OmbreyHintMessage(stage.Data()), OmbreySteps()[32].expected);
}

TEST(OmbreyHintTable, ChangesAndSavesNothing) {
  StageProgress stage;
  stage.Apply(DeedsBefore(OmbreySteps(), 20));
  // These are compared after the call, so they have to be taken before it.
  const auto items = stage.Data().itemStatus;
  const auto flags = stage.Data().flagStatus;
  int writes = 0;
  // Installed after the setup so that the writes made by Apply are not counted. The lambda refers
  // to a local variable, so it must be removed again before the test returns.
  escape::SaveStore::SetWriteObserver(
      [&writes](const std::string&, const std::string&) { ++writes; });
  OmbreyHintMessage(stage.Data());
  escape::SaveStore::SetWriteObserver({});
  EXPECT_EQ(writes, 0);
  EXPECT_EQ(stage.Data().itemStatus, items);
  EXPECT_EQ(stage.Data().flagStatus, flags);
}

}  // namespace
