// Ombrey's hint table: which hint, and for some steps which answer, fits the saved progress.
#include "game/stages/ombrey/ombrey_hint_table.h"

#include "game/progress/data_manager.h"
#include "game/progress/progress_enums.h"

namespace escape {

const HintTable& OmbreyHintTable() {
  using C = HintCondition;
  using I = ItemTypes;
  using F = LogicFlags;
  static const HintTable table{
      {
          // The potato for the pot, the bucket, the first coin, the shed lock.
          {{C::Got(I::Item001)}, {101, 102}},
          {{C::Used(I::Item001)}, {103}},
          {{C::Got(I::Item002)}, {104, 105}},
          {{C::Got(I::Item011)}, {106}},
          {{C::Cleared(F::LogicFlag013)}, {107, 108}},

          // The hoe and the water for the farmer, who gives the carrot.
          {{C::Got(I::Item003)}, {109, 110}},
          {{C::Got(I::Item004)}, {111}},
          {{C::Used(I::Item002)}, {112}},
          {{C::Got(I::Item005)}, {113}},
          {{C::Got(I::Item014)}, {114}},
          {{C::Got(I::Item006)}, {115}},
          {{C::Used(I::Item006)}, {116}},

          // The talk the carrot opens, then the three coins for the bridge.
          {{C::Got(I::Item010)}, {117, 118}},
          {{C::Used(I::Item010)}, {119}},
          {{C::Got(I::Item016)}, {120}},
          {{C::Got(I::Item015)}, {121, 122}},
          {{C::Got(I::Item020)}, {123, 124}},
          {{C::Got(I::Item012)}, {125}},
          {{C::Got(I::Item013)}, {126}},
          // The coins can be handed over in any order: the step waits for all three.
          {{C::Used(I::Item011), C::Used(I::Item012), C::Used(I::Item013)}, {127}},

          // Across the bridge: the lock, the ladder, the barn.
          {{C::Got(I::Item017)}, {128}},
          {{C::Cleared(F::LogicFlag015)}, {129, 130}},
          {{C::Got(I::Item022)}, {131, 132}},
          {{C::Got(I::Item009)}, {133}},
          {{C::Got(I::Item007)}, {134}},
          {{C::Used(I::Item007)}, {135}},
          {{C::Used(I::Item023)}, {136}},
          {{C::Got(I::Item024)}, {137, 138}},
          {{C::Got(I::Item021)}, {139, 140}},
          {{C::Got(I::Item018)}, {141}},
          {{C::Got(I::Item019)}, {142}},
          {{C::Cleared(F::LogicFlag020)}, {143, 144}},

          // The three dolls for the girl, who gives the ladle.
          {{C::Cleared(F::LogicFlag023)}, {145}},
          {{C::Got(I::Item028)}, {146, 147}},
          {{C::Got(I::Item029)}, {148, 149}},
          {{C::Got(I::Item025)}, {150}},
          {{C::Got(I::Item026)}, {151}},
          {{C::Got(I::Item027)}, {152}},
          {{C::Got(I::Item008)}, {153}},
          {{C::Used(I::Item008)}, {154}},
      },
      // Everything is done but the final lock.
      {155, 156},
  };
  return table;
}

std::vector<int32_t> OmbreyHintMessage(const DataManager& data) {
  return HintFor(OmbreyHintTable(), data);
}

std::vector<int32_t> OmbreyOriginalManager::showHintMessage() {
  return OmbreyHintMessage(*DataManager::Instance());
}

std::vector<std::vector<int32_t>> OmbreyOriginalManager::EveryHintMessage() const {
  return EveryHint(OmbreyHintTable());
}

}  // namespace escape
