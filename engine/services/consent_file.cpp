// One small JSON file per consent question, written atomically.
#include "engine/services/consent_file.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/services/atomic_file.h"

namespace engine::services {
namespace {

// Keeps each question's answer in a JSON document named after its identifier. Write refuses
// identifiers that are not plain file names, and Read answers Unknown for them without touching
// the disk. Both sides go through ToString for the state's name, so what is written can be matched
// when read.
constexpr int kFormat = 1;

std::optional<ConsentState> StateNamed(const std::string& name) {
  for (ConsentState s : {ConsentState::Unknown, ConsentState::No, ConsentState::Yes}) {
    if (ToString(s) == name) return s;
  }
  return std::nullopt;
}

}  // namespace

ConsentState ConsentFile::Read(std::string_view id) const {
  if (!Persistent() || !IsPlainFileName(id)) return ConsentState::Unknown;
  const std::filesystem::path file = dir_ / std::string(id);
  std::optional<std::string> text = ReadWholeFile(file);
  if (!text) return ConsentState::Unknown;
  // With exceptions off, malformed text gives a discarded value; is_object() is then false and the
  // file is logged as damaged.
  nlohmann::json doc = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  // A missing key falls back to 0 or "", which matches neither the format nor an identifier that
  // passed the name check.
  if (doc.is_object() && doc.value("format", 0) == kFormat && doc.value("id", "") == id) {
    if (auto state = StateNamed(doc.value("state", ""))) return *state;
  }
  Log::Error("Consent file " + file.string() + " is damaged; the question counts as unanswered");
  return ConsentState::Unknown;
}

bool ConsentFile::Write(std::string_view id, ConsentState state) const {
  if (!Persistent()) return false;
  if (!IsPlainFileName(id)) {
    Log::Error("Consent: identifier '" + std::string(id) + "' cannot name a file; not stored");
    return false;
  }
  nlohmann::json doc = {{"format", kFormat}, {"id", id}, {"state", ToString(state)}};
  std::string error;
  if (!WriteFileAtomically(dir_ / std::string(id), doc.dump() + "\n", &error)) {
    Log::Error("Consent: could not store the answer of " + std::string(id) + ": " + error);
    return false;
  }
  return true;
}

}  // namespace engine::services
