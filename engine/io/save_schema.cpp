// Checking save entries against the schema of their file.
#include "engine/io/save_schema.h"

#include <variant>

namespace engine {
namespace {

// Compares the entries of a save file with its declared fields and words the first mismatch for a
// message. SchemaProblem picks the field that governs a key, Keeps tests the value, and Expected
// and Found describe both sides. Nothing is changed or thrown for a mismatch; the answer is the
// text alone.
std::string Expected(const SaveField& field) {
  switch (field.type) {
    case SaveType::kBool:
      return "a bool";
    case SaveType::kText:
      return "a text";
    case SaveType::kIntList:
      return field.length ? "a list of " + std::to_string(*field.length) + " numbers"
                          : "a list of numbers";
  }
  return "?";
}

std::string Found(const SaveValue& value) {
  if (std::holds_alternative<bool>(value)) return "a bool";
  if (std::holds_alternative<std::string>(value)) return "a text";
  return "a list of " + std::to_string(std::get<std::vector<int32_t>>(value).size()) + " numbers";
}

bool Keeps(const SaveField& field, const SaveValue& value) {
  switch (field.type) {
    case SaveType::kBool:
      return std::holds_alternative<bool>(value);
    case SaveType::kText:
      return std::holds_alternative<std::string>(value);
    case SaveType::kIntList: {
      const auto* list = std::get_if<std::vector<int32_t>>(&value);
      // A field without a length accepts a list of any size, the empty one included.
      return list && (!field.length || list->size() == *field.length);
    }
  }
  return false;
}

std::string Shown(const std::string& key) {
  constexpr size_t kShownKey = 40;
  return key.size() > kShownKey ? key.substr(0, kShownKey) + "..." : key;
}

}  // namespace

// An empty result means no mismatch. Only entries that are present are looked at, so a declared
// key that is absent is not reported.
std::string SchemaProblem(const SaveSchema& schema, const SaveEntries& entries) {
  for (const auto& [key, value] : entries) {
    auto known = schema.fields.find(key);
    // A field declared for the key wins over `others`; with neither, the entry passes unchecked.
    const SaveField* field = known != schema.fields.end() ? &known->second
                             : schema.others              ? &*schema.others
                                                          : nullptr;
    if (field && !Keeps(*field, value)) {
      return "entry \"" + Shown(key) + "\" holds " + Found(value) + " where " + Expected(*field) +
             " belongs";
    }
  }
  return {};
}

}  // namespace engine
