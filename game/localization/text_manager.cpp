// The text tables of the current language.
#include "game/localization/text_manager.h"

#include <climits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/io/resources.h"

namespace escape {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

// A decimal 32-bit integer with an optional sign and optional blanks around it.
std::optional<int32_t> ParseId(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  if (s.empty()) return std::nullopt;
  bool negative = s.front() == '-';
  if (s.front() == '-' || s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  long long value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > static_cast<long long>(INT32_MAX) + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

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
  std::string_view rest = csv;
  int lineNumber = 0;
  while (!rest.empty()) {
    size_t end = rest.find_first_of("\r\n");
    std::string_view line = rest.substr(0, end);
    if (end == std::string_view::npos) {
      rest = {};
    } else {
      bool crlf = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n';
      rest.remove_prefix(end + (crlf ? 2 : 1));
    }
    ++lineNumber;

    std::vector<std::string_view> columns = SplitTabs(line);
    std::optional<int32_t> id = ParseId(columns[0]);
    if (!id) throw TextTableError(std::string(columns[0]) + " is not integer.");
    if (columns.size() < 2) {
      throw TextTableError("line " + std::to_string(lineNumber) + " has no tab after its id");
    }
    if (!langDict.emplace(*id, Unescape(columns[1])).second) {
      throw TextTableError("id " + std::to_string(*id) + " appears twice (line " +
                           std::to_string(lineNumber) + ")");
    }
  }
}

std::string TextManager::Get(int32_t key) {
  if (auto it = commonDict.find(key); it != commonDict.end()) return it->second;
  if (auto it = dict.find(key); it != dict.end()) return it->second;
  return {};
}

}  // namespace escape
