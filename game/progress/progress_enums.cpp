// Member names of the progress enumerations.
#include "game/progress/progress_enums.h"

#include <cstdio>
#include <string>

namespace {

// "Item001".."Item050" or "LogicFlag001".."LogicFlag050".
std::vector<std::string> NumberedNames(const char* prefix) {
  std::vector<std::string> names;
  // Numbers start at 1 but indexes at 0, so "Item003" lands at index 2, which Numbered then casts
  // to its enum value.
  for (int n = 1; n <= 50; ++n) {
    char buffer[32];
    // The longest result, "LogicFlag050", needs 13 bytes with its terminator; a prefix too long
    // for the buffer would be cut off, not written past its end.
    std::snprintf(buffer, sizeof buffer, "%s%03d", prefix, n);
    names.push_back(buffer);
  }
  return names;
}

// `names` must outlive the members (they are views into it). The numbered members come before
// START so that the name of value 0 is the first item or flag.
template <class E>
std::vector<engine::EnumMember<E>> Numbered(const std::vector<std::string>& names, E none, E start,
                                            E last, std::string_view lastName) {
  std::vector<engine::EnumMember<E>> members{{"None", none}};
  for (size_t i = 0; i < names.size(); ++i) members.push_back({names[i], static_cast<E>(i)});
  members.push_back({"START", start});
  // The caller passes the spelling because ItemTypes ends in MAX and LogicFlags in Max.
  members.push_back({lastName, last});
  return members;
}

}  // namespace

using escape::ItemStatus;
using escape::ItemTypes;
using escape::LogicFlags;
using escape::LogicStatus;

const std::vector<engine::EnumMember<ItemTypes>>& engine::EnumInfo<ItemTypes>::Members() {
  // Must stay declared before `members`, which is built from it on the first call; statics are
  // destroyed in reverse order, so the strings outlive the views.
  static const std::vector<std::string> names = NumberedNames("Item");
  static const auto members =
      Numbered(names, ItemTypes::None, ItemTypes::START, ItemTypes::MAX, "MAX");
  return members;
}

const std::vector<engine::EnumMember<LogicFlags>>& engine::EnumInfo<LogicFlags>::Members() {
  static const std::vector<std::string> names = NumberedNames("LogicFlag");
  static const auto members =
      Numbered(names, LogicFlags::None, LogicFlags::START, LogicFlags::Max, "Max");
  return members;
}

const std::vector<engine::EnumMember<ItemStatus>>& engine::EnumInfo<ItemStatus>::Members() {
  // String literals last for the whole program, so no separate static list of names is needed.
  static const std::vector<EnumMember<ItemStatus>> members{
      {"None", ItemStatus::None}, {"Belonging", ItemStatus::Belonging}, {"Used", ItemStatus::Used}};
  return members;
}

const std::vector<engine::EnumMember<LogicStatus>>& engine::EnumInfo<LogicStatus>::Members() {
  // An entry holding an item number such as 7 matches no member here.
  static const std::vector<EnumMember<LogicStatus>> members{
      {"None", LogicStatus::None},
      {"Clear", LogicStatus::Clear},
      {"OriginalStatus", LogicStatus::OriginalStatus}};
  return members;
}
