// The text tables of the current language.
#include "game/localization/text_manager.h"

#include <climits>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/io/resources.h"

namespace escape {
namespace {

// Turns a language name into two in-memory tables and answers lookups from them. Init fetches each
// text with GetTextAsset and passes it to SetLangDict, which cuts it into lines, columns and ids
// and throws at the first bad line. CheckTable shares those parsing helpers, adds a UTF-8 test,
// and collects problems without touching the loaded tables. Directories and tables are static, so
// SetLangDir must come before Init, and Get returns empty text until a load has filled the maps.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

// A decimal 32-bit integer with an optional sign and optional blanks around it.
std::optional<int32_t> ParseId(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  if (s.empty()) return std::nullopt;
  bool negative = s.front() == '-';
  // Drops one sign only: "+-5" then fails the digit test, and a lone "-" fails the empty test.
  if (s.front() == '-' || s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  long long value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Lets value reach 2147483648, one above INT32_MAX, so that -2147483648 still parses. Stopping
    // there keeps a long run of digits from overflowing; the range test after the sign rejects
    // 2147483648 without a minus.
    if (value > static_cast<long long>(INT32_MAX) + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

// Returns at least one column, so callers may read columns[0] even for an empty line. A trailing
// tab yields a last empty column. The views point into the caller's text and must not outlive it.
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> columns;
  size_t start = 0;
  while (true) {
    size_t tab = line.find('\t', start);
    columns.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) return columns;
    start = tab + 1;
  }
}

// A backslash has no escape of its own: two backslashes and an n become one backslash and a line
// break. A backslash before another character, or at the end, is kept.
std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Calls `visit(line, number)` for each line of a table, the terminator (LF, CR or CR LF) left
// off; a single terminator at the very end makes no further line.
template <typename Visit>
void ForEachLine(std::string_view rest, Visit visit) {
  int lineNumber = 0;
  while (!rest.empty()) {
    size_t end = rest.find_first_of("\r\n");
    std::string_view line = rest.substr(0, end);
    if (end == std::string_view::npos) {
      rest = {};
    } else {
      // CR LF is taken as one terminator; otherwise each Windows line end would produce an extra
      // empty line, which SetLangDict rejects.
      bool crlf = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n';
      rest.remove_prefix(end + (crlf ? 2 : 1));
    }
    visit(line, ++lineNumber);
  }
}

// The length of the valid UTF-8 sequence at `at`, or 0 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
size_t Utf8SequenceAt(std::string_view s, size_t at) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char c = byte(at);
  if (c < 0x80) return 1;
  // 80 to BF only continue a sequence, C0 and C1 could start only overlong forms, and F5 upward
  // would exceed U+10FFFF, so all of these give 0.
  size_t length = c >= 0xC2 && c <= 0xDF   ? 2
                  : c >= 0xE0 && c <= 0xEF ? 3
                  : c >= 0xF0 && c <= 0xF4 ? 4
                                           : 0;
  // A sequence cut off by the end of the text is invalid; this test also keeps the reads of the
  // following bytes in range.
  if (length == 0 || at + length > s.size()) return 0;
  // Four lead bytes narrow the range of the second byte: E0 and F0 to bar overlong forms, ED to
  // bar surrogates, F4 to bar values above U+10FFFF. ED A0 80, which would be U+D800, fails
  // because A0 is above 9F.
  unsigned char low = 0x80, high = 0xBF;
  if (c == 0xE0) low = 0xA0;
  if (c == 0xED) high = 0x9F;
  if (c == 0xF0) low = 0x90;
  if (c == 0xF4) high = 0x8F;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (size_t i = 2; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
  }
  return length;
}

// The offset of the first byte that starts no valid UTF-8 sequence, or npos.
size_t FirstBadUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    size_t length = Utf8SequenceAt(text, i);
    if (length == 0) return i;
    i += length;
  }
  return std::string_view::npos;
}

constexpr const char* kLineForm = " (each line is an id, a tab and a text)";

}  // namespace

void TextManager::Init(const std::string& strLanguage) {
  SetLangDict(GetTextAsset(strLanguage, false), dict);
  SetLangDict(GetTextAsset(strLanguage, true), commonDict);
}

void TextManager::Init(SystemLanguage lang) { Init(engine::EnumName(lang)); }

std::string TextManager::GetTextAsset(const std::string& strLanguage, bool isCommon) {
  const std::string& directory = isCommon ? commonLangDir : langDir;
  if (auto text = engine::ReadTextResource(directory + strLanguage)) return *text;
  if (auto text = engine::ReadTextResource(directory + "English")) return *text;
  throw TextTableError("The langage file is not found.");
}

void TextManager::SetLangDict(const std::string& csv, LangDict& langDict) {
  langDict.clear();
  ForEachLine(csv, [&](std::string_view line, int lineNumber) {
    std::vector<std::string_view> columns = SplitTabs(line);
    std::optional<int32_t> id = ParseId(columns[0]);
    if (!id) throw TextTableError(std::string(columns[0]) + " is not integer.");
    if (columns.size() < 2) {
      throw TextTableError("line " + std::to_string(lineNumber) + " has no tab after its id");
    }
    // Ids are compared as numbers, so "7" and "+07" clash. emplace keeps the first text, and the
    // throw ends the load.
    if (!langDict.emplace(*id, Unescape(columns[1])).second) {
      throw TextTableError("id " + std::to_string(*id) + " appears twice (line " +
                           std::to_string(lineNumber) + ")");
    }
  });
}

std::vector<TextTableProblem> TextManager::CheckTable(std::string_view csv) {
  std::vector<TextTableProblem> problems;
  std::map<int32_t, int> firstLine;
  ForEachLine(csv, [&](std::string_view line, int lineNumber) {
    auto problem = [&](std::string what) { problems.push_back({lineNumber, std::move(what)}); };
    // Does not return, so a line with bad bytes still has its id and tab checked and can be
    // reported more than once.
    if (size_t bad = FirstBadUtf8(line); bad != std::string_view::npos) {
      problem("not valid UTF-8 (byte " + std::to_string(bad + 1) +
              " of the line); the game would show it as U+FFFD");
    }
    std::vector<std::string_view> columns = SplitTabs(line);
    std::optional<int32_t> id = ParseId(columns[0]);
    // Tested before the id, because an empty line also fails ParseId and would be reported as a
    // bad id.
    if (line.empty()) return problem(std::string("an empty line") + kLineForm);
    if (!id) {
      return problem("the id \"" + std::string(columns[0]) + "\" is not a whole number of 32 bits" +
                     kLineForm);
    }
    if (columns.size() < 2)
      return problem("no tab after the id " + std::to_string(*id) + kLineForm);
    if (auto [it, fresh] = firstLine.emplace(*id, lineNumber); !fresh) {
      problem("the id " + std::to_string(*id) + " appears again (first on line " +
              std::to_string(it->second) + ")");
    }
  });
  return problems;
}

std::string TextManager::Get(int32_t key) {
  // find leaves the map unchanged on a miss, where operator[] would insert an empty text that
  // hides the stage table's entry on the next call.
  if (auto it = commonDict.find(key); it != commonDict.end()) return it->second;
  if (auto it = dict.find(key); it != dict.end()) return it->second;
  return {};
}

}  // namespace escape
