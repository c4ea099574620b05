// The enumerations that name items, item states, progress flags and flag states.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/data/enum_info.h"

namespace escape {

// The numbered members read best several to a line.
// clang-format off

// Item n of the stage ("Item003") has the value n - 1. START aliases the first item; MAX is the
// length of the saved item status list (the spare entries stay None).
enum class ItemTypes : int32_t {
  None = -1,
  START = 0,
  Item001 = 0, Item002, Item003, Item004, Item005, Item006, Item007, Item008, Item009, Item010,
  Item011, Item012, Item013, Item014, Item015, Item016, Item017, Item018, Item019, Item020,
  Item021, Item022, Item023, Item024, Item025, Item026, Item027, Item028, Item029, Item030,
  Item031, Item032, Item033, Item034, Item035, Item036, Item037, Item038, Item039, Item040,
  Item041, Item042, Item043, Item044, Item045, Item046, Item047, Item048, Item049, Item050,
  MAX = 100,
};

enum class ItemStatus : int32_t {
  None = 0,       // never picked up
  Belonging = 1,  // carried
  Used = 2,       // used up
};

// Flag n ("LogicFlag007") has the value n - 1. Max (capital M only) is the length of the saved
// flag list.
enum class LogicFlags : int32_t {
  None = -1,
  START = 0,
  LogicFlag001 = 0, LogicFlag002, LogicFlag003, LogicFlag004, LogicFlag005, LogicFlag006,
  LogicFlag007, LogicFlag008, LogicFlag009, LogicFlag010, LogicFlag011, LogicFlag012,
  LogicFlag013, LogicFlag014, LogicFlag015, LogicFlag016, LogicFlag017, LogicFlag018,
  LogicFlag019, LogicFlag020, LogicFlag021, LogicFlag022, LogicFlag023, LogicFlag024,
  LogicFlag025, LogicFlag026, LogicFlag027, LogicFlag028, LogicFlag029, LogicFlag030,
  LogicFlag031, LogicFlag032, LogicFlag033, LogicFlag034, LogicFlag035, LogicFlag036,
  LogicFlag037, LogicFlag038, LogicFlag039, LogicFlag040, LogicFlag041, LogicFlag042,
  LogicFlag043, LogicFlag044, LogicFlag045, LogicFlag046, LogicFlag047, LogicFlag048,
  LogicFlag049, LogicFlag050,
  Max = 200,
};

// clang-format on

// A flag entry is a plain 32-bit cell: besides None and Clear the sort puzzle keeps item numbers
// in some entries, so any int32_t value is a valid LogicStatus.
enum class LogicStatus : int32_t {
  None = 0,
  Clear = 1,
  OriginalStatus = 100,  // declared, never written by the game
};

inline constexpr int kItemStatusLength = static_cast<int>(ItemTypes::MAX);
inline constexpr int kFlagStatusLength = static_cast<int>(LogicFlags::Max);

}  // namespace escape

// Scene files name members ("Item003", "LogicFlag001", "Clear"). Where two members share a value
// the named item or flag comes first, so EnumName gives "Item001", not "START".
template <>
struct engine::EnumInfo<escape::ItemTypes> {
  static const std::vector<EnumMember<escape::ItemTypes>>& Members();
};
template <>
struct engine::EnumInfo<escape::ItemStatus> {
  static const std::vector<EnumMember<escape::ItemStatus>>& Members();
};
template <>
struct engine::EnumInfo<escape::LogicFlags> {
  static const std::vector<EnumMember<escape::LogicFlags>>& Members();
};
template <>
struct engine::EnumInfo<escape::LogicStatus> {
  static const std::vector<EnumMember<escape::LogicStatus>>& Members();
};
