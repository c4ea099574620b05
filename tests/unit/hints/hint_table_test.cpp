// What every stage's hint table must be: steps that each wait for something new and give a hint,
// or a hint and its answer, and a final answer of its own.
#include "game/hints/hint_table.h"

#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "game/stages/ombrey/ombrey_hint_table.h"
#include "game/stages/tarnwell/tarnwell_hint_table.h"

namespace {

using escape::HintCondition;
using escape::HintTable;

struct StageTable {
  const char* stage;
  const HintTable& (*table)();
};

void PrintTo(const StageTable& t, std::ostream* os) { *os << t.stage; }

class HintTableShape : public ::testing::TestWithParam<StageTable> {
 protected:
  const HintTable& Table() const { return GetParam().table(); }
};

TEST_P(HintTableShape, EveryStepWaitsForSomethingAndGivesAHintOrAHintWithItsAnswer) {
  ASSERT_FALSE(Table().steps.empty());
  for (size_t i = 0; i < Table().steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i + 1));
    EXPECT_FALSE(Table().steps[i].done.empty());
    EXPECT_GE(Table().steps[i].texts.size(), 1u);
    EXPECT_LE(Table().steps[i].texts.size(), 2u);
  }
}

// A condition asked twice would make its second step unreachable while the first is not done.
TEST_P(HintTableShape, NoStepWaitsForWhatAnEarlierStepWaitsFor) {
  std::set<std::pair<int, int32_t>> seen;
  for (size_t i = 0; i < Table().steps.size(); ++i) {
    for (const HintCondition& c : Table().steps[i].done) {
      EXPECT_TRUE(seen.insert({static_cast<int>(c.kind), c.id}).second)
          << "step " << i + 1 << " repeats a condition of an earlier step";
    }
  }
}

TEST_P(HintTableShape, TheFinalAnswerIsAHintWithItsAnswerAfterEveryStepsTexts) {
  const auto& allDone = Table().allDone;
  ASSERT_EQ(allDone.size(), 2u);
  for (const auto& step : Table().steps) {
    for (int32_t id : step.texts) EXPECT_LT(id, allDone.front());
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, HintTableShape,
                         ::testing::Values(StageTable{"Tarnwell", escape::TarnwellHintTable},
                                           StageTable{"Ombrey", escape::OmbreyHintTable}),
                         [](const ::testing::TestParamInfo<StageTable>& info) {
                           return std::string(info.param.stage);
                         });

}  // namespace
