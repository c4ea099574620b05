// Tarnwell's hint table: the first step not done decides the hint and the answer.
#include "game/stages/tarnwell/tarnwell_hint_table.h"

#include <string>

#include <gtest/gtest.h>

#include "game/progress/save_store.h"
#include "tests/unit/hints/hint_progress.h"
#include "tests/unit/hints/hint_steps.h"

using escape::ItemStatus;
using escape::ItemTypes;
using escape::TarnwellHintMessage;
using hint_testing::DeedsBefore;
using hint_testing::DeedsWithout;
using hint_testing::Get;
using hint_testing::StageProgress;
using hint_testing::TarnwellAllDone;
using hint_testing::TarnwellSteps;

namespace {

// The parameter is a zero-based index into TarnwellSteps(), so both tests below run once per row
// and compare the hint with that row's expected messages.
class TarnwellHintStep : public ::testing::TestWithParam<size_t> {};

TEST_P(TarnwellHintStep, FirstStepNotDoneGivesItsRow) {
  StageProgress stage;
  stage.Apply(DeedsBefore(TarnwellSteps(), GetParam()));
  EXPECT_EQ(TarnwellHintMessage(stage.Data()), TarnwellSteps()[GetParam()].expected);
}

// Later deeds are applied too, leaving a single gap. A lookup that went by the last step done
// would pass the test above and fail here.
TEST_P(TarnwellHintStep, EveryOtherStepDoneStillGivesItsRow) {
  StageProgress stage;
  stage.Apply(DeedsWithout(TarnwellSteps(), GetParam()));
  EXPECT_EQ(TarnwellHintMessage(stage.Data()), TarnwellSteps()[GetParam()].expected);
}

INSTANTIATE_TEST_SUITE_P(Table, TarnwellHintStep,
                         ::testing::Range<size_t>(0, TarnwellSteps().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           // The test name carries the row's own number, not its index, padded to
                           // two digits: 7 gives Step07, 12 gives Step12. gtest needs these names
                           // to be unique, so two rows can't share a number.
                           const int number = TarnwellSteps()[info.param].number;
                           return std::string(number < 10 ? "Step0" : "Step") +
                                  std::to_string(number);
                         });

TEST(TarnwellHintTable, EverythingDoneGivesTheFinalLockWithItsAnswer) {
  StageProgress stage;
  // The index one past the last row leaves no step out.
  stage.Apply(DeedsBefore(TarnwellSteps(), TarnwellSteps().size()));
  EXPECT_EQ(TarnwellHintMessage(stage.Data()), TarnwellAllDone());
}

TEST(TarnwellHintTable, EnvelopeNotCutYetWinsOverTheHandleAlreadyFound) {
  StageProgress stage;
  stage.Apply({Get(ItemTypes::Item015), Get(ItemTypes::Item001), Get(ItemTypes::Item002),
               Get(ItemTypes::Item004)});
  EXPECT_EQ(TarnwellHintMessage(stage.Data()), std::vector<int32_t>{105});
}

// Combinations, plates and uses leave items Used, not carried: that still counts as picked up.
TEST(TarnwellHintTable, ItemsUsedUpCountAsPickedUp) {
  StageProgress stage;
  stage.Apply(DeedsBefore(TarnwellSteps(), TarnwellSteps().size()));
  // Overwrites the status of items 0 to 49 with Used, so a table that accepted only carried items
  // would fall back to an early hint.
  for (int item = 0; item < 50; ++item) {
    stage.Data().SaveItemStatus(static_cast<ItemTypes>(item), ItemStatus::Used);
  }
  EXPECT_EQ(TarnwellHintMessage(stage.Data()), TarnwellAllDone());
}

TEST(TarnwellHintTable, ReadsTheProgressBackAfterARestart) {
  StageProgress stage;
  // The deeds stop short of index 26, so that row is the one expected after the restart.
  stage.Apply(DeedsBefore(TarnwellSteps(), 26));  // up to the plates
  stage.Restart();
  EXPECT_EQ(TarnwellHintMessage(stage.Data()), TarnwellSteps()[26].expected);
}

TEST(TarnwellHintTable, ChangesAndSavesNothing) {
  StageProgress stage;
  stage.Apply(DeedsBefore(TarnwellSteps(), 12));
  const auto items = stage.Data().itemStatus;
  const auto flags = stage.Data().flagStatus;
  int writes = 0;
  // Installed after Apply so that its own saves aren't counted. The lambda holds a reference to
  // the local counter and must be removed before the test returns.
  escape::SaveStore::SetWriteObserver(
      [&writes](const std::string&, const std::string&) { ++writes; });
  TarnwellHintMessage(stage.Data());
  escape::SaveStore::SetWriteObserver({});
  EXPECT_EQ(writes, 0);
  EXPECT_EQ(stage.Data().itemStatus, items);
  EXPECT_EQ(stage.Data().flagStatus, flags);
}

}  // namespace
