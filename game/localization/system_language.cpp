// Member names of the platform's language enumeration.
#include "game/localization/system_language.h"

// Pairs each language value with its enumerator's name, in a list built on the first call and
// shared by later ones. Spelling matters, since TextManager::Init uses a language's enum name as
// the last part of a table's resource name.
const std::vector<engine::EnumMember<escape::SystemLanguage>>&
engine::EnumInfo<escape::SystemLanguage>::Members() {
  using L = escape::SystemLanguage;
  static const std::vector<EnumMember<L>> members{
      {"Chinese", L::Chinese},
      {"English", L::English},
      {"French", L::French},
      {"German", L::German},
      {"Italian", L::Italian},
      {"Japanese", L::Japanese},
      {"Korean", L::Korean},
      {"Portuguese", L::Portuguese},
      {"Russian", L::Russian},
      {"Spanish", L::Spanish},
      {"ChineseSimplified", L::ChineseSimplified},
      {"ChineseTraditional", L::ChineseTraditional},
      {"Unknown", L::Unknown},
  };
  return members;
}
