// Tarnwell's hint table: which hint, and for some steps which answer, fits the saved progress.
#include "game/stages/tarnwell/tarnwell_hint_table.h"

#include "game/progress/data_manager.h"
#include "game/progress/progress_enums.h"

namespace escape {

namespace {

// The five steps that wait for a carried item to be used share one text.
constexpr int32_t kUseWhatYouCarry = 110;

}  // namespace

std::vector<int32_t> TarnwellHintMessage(const DataManager& data) {
  using I = ItemTypes;
  using F = LogicFlags;
  const auto got = [&data](I item) { return data.GotItem(item); };
  const auto used = [&data](I item) { return data.UsedItem(item); };
  const auto clear = [&data](F flag) { return data.IsClearFlag(flag); };

  // Rooms 1 to 3: the first find, the scissors, the envelope behind the books.
  if (!got(I::Item015)) return {101};
  if (!got(I::Item001)) return {102};
  if (!got(I::Item002)) return {103, 104};
  if (!got(I::Item003)) return {105};
  if (!got(I::Item004)) return {106, 107};
  if (!got(I::Item005)) return {108, 109};
  if (!used(I::Item005)) return {kUseWhatYouCarry};

  // The cabinet lock, the cupboard push and its pocket, the spring box, the hat.
  if (!clear(F::LogicFlag003)) return {111, 112};
  if (!clear(F::LogicFlag007)) return {113, 114};
  if (!got(I::Item010)) return {115};
  if (!got(I::Item011)) return {116, 117};
  if (!got(I::Item012)) return {118};
  if (!got(I::Item013)) return {119, 120};
  if (!got(I::Item006)) return {121};
  if (!used(I::Item006)) return {kUseWhatYouCarry};

  // The ladder to the loft, the match and the stove.
  if (!got(I::Item014)) return {122, 123};
  if (!used(I::Item031)) return {124};
  if (!used(I::Item003)) return {125};
  if (!got(I::Item016)) return {126};
  if (!got(I::Item018)) return {127, 128};
  if (!used(I::Item019)) return {129};
  if (!got(I::Item020)) return {130, 131};
  if (!got(I::Item021)) return {132};
  if (!got(I::Item007)) return {133};
  if (!used(I::Item007)) return {kUseWhatYouCarry};

  // Room 6: the plates, the computer, the printer.
  if (!got(I::Item017)) return {134, 135};
  if (!clear(F::LogicFlag018)) return {136, 137};
  if (!got(I::Item023)) return {138, 139};
  if (!used(I::Item023)) return {140};
  if (!clear(F::LogicFlag019)) return {141, 142};
  if (!got(I::Item008)) return {143, 144};
  if (!used(I::Item008)) return {kUseWhatYouCarry};

  // Room 7: the records and the last piece of cloth.
  if (!used(I::Item025)) return {145, 146};
  if (!got(I::Item027)) return {147};
  if (!got(I::Item029)) return {148};
  if (!got(I::Item026)) return {149, 150};
  if (!got(I::Item030)) return {151, 152};
  if (!got(I::Item028)) return {153};
  if (!got(I::Item009)) return {154, 155};
  if (!used(I::Item009)) return {kUseWhatYouCarry};

  // Everything is done but the final lock.
  return {156, 157};
}

std::vector<int32_t> TarnwellOriginalManager::showHintMessage() {
  return TarnwellHintMessage(*DataManager::Instance());
}

}  // namespace escape
