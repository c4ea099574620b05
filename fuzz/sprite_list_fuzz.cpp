// Fuzzes the sprite-list readers: the quick reader either stands aside or reads exactly what the
// JSON parser reads, and the reader the catalog uses always gives the parser's verdict.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/data/sprite_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parsed = engine::ParseSpriteList(text);
  const auto quick = engine::ReadPlainSpriteList(text);
  if (quick && quick != parsed) __builtin_trap();
  if (engine::ReadSpriteList(text) != parsed) __builtin_trap();
  return 0;
}
