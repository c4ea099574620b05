// The platform's language enumeration: languages are named by their English member names.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/data/enum_info.h"

namespace escape {

// Values follow the phone platform's own numbering; the game itself names English (also the
// fallback of every text table) and Japanese. Language buttons may configure the others.
enum class SystemLanguage : int32_t {
  Chinese = 6,
  English = 10,
  French = 14,
  German = 15,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Portuguese = 28,
  Russian = 30,
  Spanish = 34,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42,
};

}  // namespace escape

template <>
struct engine::EnumInfo<escape::SystemLanguage> {
  static const std::vector<EnumMember<escape::SystemLanguage>>& Members();
};
