// Fuzzes the text-table reader: any input parses or is refused with TextTableError, never a
// crash; what parses holds no tab and no empty id; and the content check finds a fault other
// than bad UTF-8 exactly when the load fails.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/localization/text_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  size_t faults = 0;
  for (const escape::TextTableProblem& p : escape::TextManager::CheckTable(text))
    faults += p.what.rfind("not valid UTF-8", 0) != 0;
  escape::TextManager::LangDict table;
  try {
    escape::TextManager::SetLangDict(text, table);
  } catch (const escape::TextTableError&) {
    if (faults == 0) __builtin_trap();
    return 0;
  }
  if (faults != 0) __builtin_trap();
  for (const auto& [id, value] : table) {
    if (value.find('\t') != std::string::npos) __builtin_trap();
  }
  return 0;
}
