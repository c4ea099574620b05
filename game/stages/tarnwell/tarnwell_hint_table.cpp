// Tarnwell's hint table: which hint, and for some steps which answer, fits the saved progress.
#include "game/stages/tarnwell/tarnwell_hint_table.h"

#include "game/progress/data_manager.h"
#include "game/progress/progress_enums.h"

namespace escape {

namespace {

// The five steps that wait for a carried item to be used share one text.
constexpr int32_t kUseWhatYouCarry = 110;

}  // namespace

const HintTable& TarnwellHintTable() {
  using C = HintCondition;
  using I = ItemTypes;
  using F = LogicFlags;
  static const HintTable table{
      {
          // Rooms 1 to 3: the first find, the scissors, the envelope behind the books.
          {{C::Got(I::Item015)}, {101}},
          {{C::Got(I::Item001)}, {102}},
          {{C::Got(I::Item002)}, {103, 104}},
          {{C::Got(I::Item003)}, {105}},
          {{C::Got(I::Item004)}, {106, 107}},
          {{C::Got(I::Item005)}, {108, 109}},
          {{C::Used(I::Item005)}, {kUseWhatYouCarry}},

          // The cabinet lock, the cupboard push and its pocket, the spring box, the hat.
          {{C::Cleared(F::LogicFlag003)}, {111, 112}},
          {{C::Cleared(F::LogicFlag007)}, {113, 114}},
          {{C::Got(I::Item010)}, {115}},
          {{C::Got(I::Item011)}, {116, 117}},
          {{C::Got(I::Item012)}, {118}},
          {{C::Got(I::Item013)}, {119, 120}},
          {{C::Got(I::Item006)}, {121}},
          {{C::Used(I::Item006)}, {kUseWhatYouCarry}},

          // The ladder to the loft, the match and the stove.
          {{C::Got(I::Item014)}, {122, 123}},
          {{C::Used(I::Item031)}, {124}},
          {{C::Used(I::Item003)}, {125}},
          {{C::Got(I::Item016)}, {126}},
          {{C::Got(I::Item018)}, {127, 128}},
          {{C::Used(I::Item019)}, {129}},
          {{C::Got(I::Item020)}, {130, 131}},
          {{C::Got(I::Item021)}, {132}},
          {{C::Got(I::Item007)}, {133}},
          {{C::Used(I::Item007)}, {kUseWhatYouCarry}},

          // Room 6: the plates, the computer, the printer.
          {{C::Got(I::Item017)}, {134, 135}},
          {{C::Cleared(F::LogicFlag018)}, {136, 137}},
          {{C::Got(I::Item023)}, {138, 139}},
          {{C::Used(I::Item023)}, {140}},
          {{C::Cleared(F::LogicFlag019)}, {141, 142}},
          {{C::Got(I::Item008)}, {143, 144}},
          {{C::Used(I::Item008)}, {kUseWhatYouCarry}},

          // Room 7: the records and the last piece of cloth.
          {{C::Used(I::Item025)}, {145, 146}},
          {{C::Got(I::Item027)}, {147}},
          {{C::Got(I::Item029)}, {148}},
          {{C::Got(I::Item026)}, {149, 150}},
          {{C::Got(I::Item030)}, {151, 152}},
          {{C::Got(I::Item028)}, {153}},
          {{C::Got(I::Item009)}, {154, 155}},
          {{C::Used(I::Item009)}, {kUseWhatYouCarry}},
      },
      // Everything is done but the final lock.
      {156, 157},
  };
  return table;
}

std::vector<int32_t> TarnwellHintMessage(const DataManager& data) {
  return HintFor(TarnwellHintTable(), data);
}

std::vector<int32_t> TarnwellOriginalManager::showHintMessage() {
  return TarnwellHintMessage(*DataManager::Instance());
}

std::vector<std::vector<int32_t>> TarnwellOriginalManager::EveryHintMessage() const {
  return EveryHint(TarnwellHintTable());
}

}  // namespace escape
