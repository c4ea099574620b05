// The hint tables of both stages written out as steps, in play order, for the tests.
#include "tests/unit/hints/hint_steps.h"

namespace hint_testing {

namespace {
using I = escape::ItemTypes;
using F = escape::LogicFlags;
}  // namespace

// Step, what doing it saves, and the ids the table gives while it is the first step not done.
const std::vector<HintStep>& TarnwellSteps() {
  static const std::vector<HintStep> steps{
      {1, {Get(I::Item015)}, {101}},
      {2, {Get(I::Item001)}, {102}},
      {3, {Get(I::Item002)}, {103, 104}},
      {4, {Get(I::Item003)}, {105}},
      {5, {Get(I::Item004)}, {106, 107}},
      {6, {Get(I::Item005)}, {108, 109}},
      {7, {Use(I::Item005)}, {110}},
      {8, {Clear(F::LogicFlag003)}, {111, 112}},
      {9, {Clear(F::LogicFlag007)}, {113, 114}},
      {10, {Get(I::Item010)}, {115}},
      {11, {Get(I::Item011)}, {116, 117}},
      {12, {Get(I::Item012)}, {118}},
      {13, {Get(I::Item013)}, {119, 120}},
      {14, {Get(I::Item006)}, {121}},
      {15, {Use(I::Item006)}, {110}},
      {16, {Get(I::Item014)}, {122, 123}},
      {17, {Use(I::Item031)}, {124}},
      {18, {Use(I::Item003)}, {125}},
      {19, {Get(I::Item016)}, {126}},
      {20, {Get(I::Item018)}, {127, 128}},
      {21, {Use(I::Item019)}, {129}},
      {22, {Get(I::Item020)}, {130, 131}},
      {23, {Get(I::Item021)}, {132}},
      {24, {Get(I::Item007)}, {133}},
      {25, {Use(I::Item007)}, {110}},
      {26, {Get(I::Item017)}, {134, 135}},
      {27, {Clear(F::LogicFlag018)}, {136, 137}},
      {28, {Get(I::Item023)}, {138, 139}},
      {29, {Use(I::Item023)}, {140}},
      {30, {Clear(F::LogicFlag019)}, {141, 142}},
      {31, {Get(I::Item008)}, {143, 144}},
      {32, {Use(I::Item008)}, {110}},
      {33, {Use(I::Item025)}, {145, 146}},
      {34, {Get(I::Item027)}, {147}},
      {35, {Get(I::Item029)}, {148}},
      {36, {Get(I::Item026)}, {149, 150}},
      {37, {Get(I::Item030)}, {151, 152}},
      {38, {Get(I::Item028)}, {153}},
      {39, {Get(I::Item009)}, {154, 155}},
      {40, {Use(I::Item009)}, {110}},
  };
  return steps;
}

const std::vector<HintStep>& OmbreySteps() {
  static const std::vector<HintStep> steps{
      {1, {Get(I::Item001)}, {101, 102}},
      {2, {Use(I::Item001)}, {103}},
      {3, {Get(I::Item002)}, {104, 105}},
      {4, {Get(I::Item011)}, {106}},
      {5, {Clear(F::LogicFlag013)}, {107, 108}},
      {6, {Get(I::Item003)}, {109, 110}},
      {7, {Get(I::Item004)}, {111}},
      {8, {Use(I::Item002)}, {112}},
      {9, {Get(I::Item005)}, {113}},
      {10, {Get(I::Item014)}, {114}},
      {11, {Get(I::Item006)}, {115}},
      {12, {Use(I::Item006)}, {116}},
      {13, {Get(I::Item010)}, {117, 118}},
      {14, {Use(I::Item010)}, {119}},
      {15, {Get(I::Item016)}, {120}},
      {16, {Get(I::Item015)}, {121, 122}},
      {17, {Get(I::Item020)}, {123, 124}},
      {18, {Get(I::Item012)}, {125}},
      {19, {Get(I::Item013)}, {126}},
      {20, {Use(I::Item011), Use(I::Item012), Use(I::Item013)}, {127}},
      {21, {Get(I::Item017)}, {128}},
      {22, {Clear(F::LogicFlag015)}, {129, 130}},
      {23, {Get(I::Item022)}, {131, 132}},
      {24, {Get(I::Item009)}, {133}},
      {25, {Get(I::Item007)}, {134}},
      {26, {Use(I::Item007)}, {135}},
      {27, {Use(I::Item023)}, {136}},
      {28, {Get(I::Item024)}, {137, 138}},
      {29, {Get(I::Item021)}, {139, 140}},
      {30, {Get(I::Item018)}, {141}},
      {31, {Get(I::Item019)}, {142}},
      {32, {Clear(F::LogicFlag020)}, {143, 144}},
      {33, {Clear(F::LogicFlag023)}, {145}},
      {34, {Get(I::Item028)}, {146, 147}},
      {35, {Get(I::Item029)}, {148, 149}},
      {36, {Get(I::Item025)}, {150}},
      {37, {Get(I::Item026)}, {151}},
      {38, {Get(I::Item027)}, {152}},
      {39, {Get(I::Item008)}, {153}},
      {40, {Use(I::Item008)}, {154}},
  };
  return steps;
}

}  // namespace hint_testing
