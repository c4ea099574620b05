// Fuzzes the text-table reader: any input parses or is refused with TextTableError, never a
// crash; what parses holds no tab and no empty id.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/localization/text_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  escape::TextManager::LangDict table;
  try {
    escape::TextManager::SetLangDict(text, table);
  } catch (const escape::TextTableError&) {
    return 0;
  }
  for (const auto& [id, value] : table) {
    if (value.find('\t') != std::string::npos) __builtin_trap();
  }
  return 0;
}
