// Ombrey's hint table: which hint, and for some steps which answer, fits the saved progress.
#include "game/stages/ombrey/ombrey_hint_table.h"

#include "game/progress/data_manager.h"
#include "game/progress/progress_enums.h"

namespace escape {

std::vector<int32_t> OmbreyHintMessage(const DataManager& data) {
  using I = ItemTypes;
  using F = LogicFlags;
  const auto got = [&data](I item) { return data.GotItem(item); };
  const auto used = [&data](I item) { return data.UsedItem(item); };
  const auto clear = [&data](F flag) { return data.IsClearFlag(flag); };

  // The potato for the pot, the bucket, the first coin, the shed lock.
  if (!got(I::Item001)) return {101, 102};
  if (!used(I::Item001)) return {103};
  if (!got(I::Item002)) return {104, 105};
  if (!got(I::Item011)) return {106};
  if (!clear(F::LogicFlag013)) return {107, 108};

  // The hoe and the water for the farmer, who gives the carrot.
  if (!got(I::Item003)) return {109, 110};
  if (!got(I::Item004)) return {111};
  if (!used(I::Item002)) return {112};
  if (!got(I::Item005)) return {113};
  if (!got(I::Item014)) return {114};
  if (!got(I::Item006)) return {115};
  if (!used(I::Item006)) return {116};

  // The talk the carrot opens, then the three coins for the bridge.
  if (!got(I::Item010)) return {117, 118};
  if (!used(I::Item010)) return {119};
  if (!got(I::Item016)) return {120};
  if (!got(I::Item015)) return {121, 122};
  if (!got(I::Item020)) return {123, 124};
  if (!got(I::Item012)) return {125};
  if (!got(I::Item013)) return {126};
  // All three coin tests are read before deciding: the coins can be handed over in any order.
  const bool coin1Used = used(I::Item011);
  const bool coin2Used = used(I::Item012);
  const bool coin3Used = used(I::Item013);
  if (!(coin1Used && coin2Used && coin3Used)) return {127};

  // Across the bridge: the lock, the ladder, the barn.
  if (!got(I::Item017)) return {128};
  if (!clear(F::LogicFlag015)) return {129, 130};
  if (!got(I::Item022)) return {131, 132};
  if (!got(I::Item009)) return {133};
  if (!got(I::Item007)) return {134};
  if (!used(I::Item007)) return {135};
  if (!used(I::Item023)) return {136};
  if (!got(I::Item024)) return {137, 138};
  if (!got(I::Item021)) return {139, 140};
  if (!got(I::Item018)) return {141};
  if (!got(I::Item019)) return {142};
  if (!clear(F::LogicFlag020)) return {143, 144};

  // The three dolls for the girl, who gives the ladle.
  if (!clear(F::LogicFlag023)) return {145};
  if (!got(I::Item028)) return {146, 147};
  if (!got(I::Item029)) return {148, 149};
  if (!got(I::Item025)) return {150};
  if (!got(I::Item026)) return {151};
  if (!got(I::Item027)) return {152};
  if (!got(I::Item008)) return {153};
  if (!used(I::Item008)) return {154};

  // Everything is done but the final lock.
  return {155, 156};
}

std::vector<int32_t> OmbreyOriginalManager::showHintMessage() {
  return OmbreyHintMessage(*DataManager::Instance());
}

}  // namespace escape
