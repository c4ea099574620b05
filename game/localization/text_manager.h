// The text tables of the current language: the stage's table and the common one.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/localization/system_language.h"

namespace escape {

// What a failed table load throws; what() is the fixed message ("The langage file is not
// found.", "<id column> is not integer.") or a description for the other faults.
class TextTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One bad line of a table, as the content check reports it.
struct TextTableProblem {
  int line = 0;
  std::string what;  // for a person: "an empty line (each line is an id, a tab and a text)"
};

// A static holder whose state lives for the whole run and survives scene loads. Tables are text
// resources "<dir><Language>" (English as the fallback of each directory on its own), lines of
// "id<TAB>text" ending in LF, CR or CR LF; "\n" in a text is a line break, further columns are
// ignored. Main thread only.
class TextManager {
 public:
  TextManager() = delete;

  using LangDict = std::map<int32_t, std::string>;

  static inline std::string langDir = "LocalizeText/";  // the stage table's directory
  static inline LangDict dict;                          // the stage table
  static inline std::string commonLangDir = "LocalizeText/Common/";
  static inline LangDict commonDict;  // the common table; wins over the stage table

  // Loads the stage table, then the common table, for the language. A failure (TextTableError)
  // ends the call there: the map being filled keeps the lines before the bad one, and a failed
  // stage table leaves the common table as it was.
  static void Init(const std::string& strLanguage);
  static void Init(SystemLanguage lang);
  // The table text for the language, else the directory's English table; throws TextTableError
  // "The langage file is not found." when neither exists.
  static std::string GetTextAsset(const std::string& strLanguage, bool isCommon);
  // Clears `langDict`, then parses every line of `csv` into it. Throws TextTableError on an id
  // that is not a 32-bit integer (also an empty line), a line without a tab, or a repeated id.
  static void SetLangDict(const std::string& csv, LangDict& langDict);
  // Every line a load would fail on or the game could not show, in order, without stopping at
  // the first: an id that is not a 32-bit integer, an empty line, a line without a tab, a
  // repeated id, bytes that are not UTF-8. Empty for a good table.
  static std::vector<TextTableProblem> CheckTable(std::string_view csv);
  static void SetLangDir(const std::string& newLangDir) { langDir = newLangDir; }
  // Common text, else stage text, else the empty string. Never fails.
  static std::string Get(int32_t key);
};

}  // namespace escape
