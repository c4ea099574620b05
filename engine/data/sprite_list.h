// Reading a sprite list (a *sprites.json file: an object of name: [layer names]).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One entry as the file holds it. `layers` is std::nullopt when the value is no array; a layer
// that is no string is std::nullopt. Judging the entry is the catalog's business.
struct SpriteListEntry {
  std::string name;
  std::optional<std::vector<std::optional<std::string>>> layers;
  friend bool operator==(const SpriteListEntry&, const SpriteListEntry&) = default;
};

// Entries sorted by name, each name once: a name given twice in one file keeps its last value,
// as a JSON object does.
using SpriteListEntries = std::vector<SpriteListEntry>;

// The list in `text`; std::nullopt when the text is no JSON object.
std::optional<SpriteListEntries> ReadSpriteList(std::string_view text);

// The two ways ReadSpriteList goes, apart for tests. The quick reader knows only the plain shape
// (an object of arrays of strings without escapes, ASCII, whitespace between) and gives
// std::nullopt on anything else, valid or not, for the full parser to judge; whatever it does
// read, it reads as the full parser would.
std::optional<SpriteListEntries> ReadPlainSpriteList(std::string_view text);
std::optional<SpriteListEntries> ParseSpriteList(std::string_view text);

}  // namespace engine
