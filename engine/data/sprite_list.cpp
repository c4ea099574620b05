// Reading a sprite list: a quick pass for the plain shape every list has, the full JSON parser
// for everything else, so that odd files keep exactly the parser's verdict.
#include "engine/data/sprite_list.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// A cursor over the plain shape; every method returns false where the shape ends.
class PlainReader {
 public:
  explicit PlainReader(std::string_view text) : text_(text) {}

  void SkipSpace() {
    while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
  }
  bool AtEnd() const { return pos_ == text_.size(); }
  // Skips space, then takes `c` if it comes next.
  bool Take(char c) {
    SkipSpace();
    if (pos_ == text_.size() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  // A string of printable ASCII without escapes; anything else is left to the parser (escapes,
  // UTF-8 it would check, control characters it would refuse).
  bool String(std::string* out) {
    if (!Take('"')) return false;
    const size_t end = text_.find('"', pos_);
    if (end == std::string_view::npos) return false;
    for (size_t i = pos_; i < end; ++i) {
      const auto c = static_cast<unsigned char>(text_[i]);
      if (c == '\\' || c < 0x20 || c >= 0x80) return false;
    }
    out->assign(text_.substr(pos_, end - pos_));
    pos_ = end + 1;
    return true;
  }

 private:
  static bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
  std::string_view text_;
  size_t pos_ = 0;
};

// Sorted by name, the last of each name kept: what a JSON object makes of repeated names. Lists
// are mostly written in order already.
void SortKeepingLast(SpriteListEntries& entries) {
  const auto notBefore = [](const SpriteListEntry& a, const SpriteListEntry& b) {
    return !(a.name < b.name);
  };
  if (std::adjacent_find(entries.begin(), entries.end(), notBefore) == entries.end()) return;
  std::stable_sort(
      entries.begin(), entries.end(),
      [](const SpriteListEntry& a, const SpriteListEntry& b) { return a.name < b.name; });
  auto out = entries.begin();
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    auto next = std::next(it);
    if (next != entries.end() && next->name == it->name) continue;
    if (out != it) *out = std::move(*it);
    ++out;
  }
  entries.erase(out, entries.end());
}

}  // namespace

std::optional<SpriteListEntries> ReadPlainSpriteList(std::string_view text) {
  PlainReader r(text);
  SpriteListEntries entries;
  if (!r.Take('{')) return std::nullopt;
  if (!r.Take('}')) {
    do {
      SpriteListEntry entry;
      if (!r.String(&entry.name) || !r.Take(':') || !r.Take('[')) return std::nullopt;
      std::vector<std::optional<std::string>>& layers = entry.layers.emplace();
      if (!r.Take(']')) {
        do {
          std::string layer;
          if (!r.String(&layer)) return std::nullopt;
          layers.emplace_back(std::move(layer));
        } while (r.Take(','));
        if (!r.Take(']')) return std::nullopt;
      }
      entries.push_back(std::move(entry));
    } while (r.Take(','));
    if (!r.Take('}')) return std::nullopt;
  }
  r.SkipSpace();
  if (!r.AtEnd()) return std::nullopt;
  SortKeepingLast(entries);
  return entries;
}

std::optional<SpriteListEntries> ParseSpriteList(std::string_view text) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  SpriteListEntries entries;
  for (auto it = j.begin(); it != j.end(); ++it) {
    SpriteListEntry& entry = entries.emplace_back();
    entry.name = it.key();
    if (!it.value().is_array()) continue;
    auto& layers = entry.layers.emplace();
    for (const auto& layer : it.value()) {
      if (layer.is_string()) {
        layers.emplace_back(layer.get<std::string>());
      } else {
        layers.emplace_back(std::nullopt);
      }
    }
  }
  return entries;  // the object's own order: sorted, each name once
}

std::optional<SpriteListEntries> ReadSpriteList(std::string_view text) {
  if (auto plain = ReadPlainSpriteList(text)) return plain;
  return ParseSpriteList(text);
}

}  // namespace engine
