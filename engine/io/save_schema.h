// What a save file must hold under its keys: each key's type and, for lists, length.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "engine/io/save_file_format.h"

namespace engine {

enum class SaveType { kBool, kText, kIntList };

struct SaveField {
  SaveType type = SaveType::kBool;
  std::optional<size_t> length;  // lists only: exactly this many entries
};

// A file whose checksum is right can still be wrong for the game that reads it (a list where a
// bool belongs, 7 slots where there are 6): the store checks each file it reads against the
// schema declared for it, and treats a file that fails as damaged. Keys may be missing; a key
// that is present must hold what its field says. Keys the schema does not list hold `others`
// (any value when unset).
struct SaveSchema {
  std::map<std::string, SaveField, std::less<>> fields;
  std::optional<SaveField> others;
};

// The first way `entries` break `schema`, for the log ("entry \"item_status\" holds a text where
// a list of 100 numbers belongs"); empty when they keep it.
std::string SchemaProblem(const SaveSchema& schema, const SaveEntries& entries);

}  // namespace engine
