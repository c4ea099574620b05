// The consent package's storage: one small JSON file per question in the save directory.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/services/consent.h"

namespace engine::services {

// The file of question `id` is `dir/<id>` ("GDPR_CONSENT"), holding
//   {"format": 1, "id": "GDPR_CONSENT", "state": "Yes"}
// written atomically. Identifiers that are not plain file names are never stored.
class ConsentFile {
 public:
  explicit ConsentFile(std::filesystem::path dir) : dir_(std::move(dir)) {}

  // Unknown when the file is missing, damaged (logged) or holds another identifier.
  ConsentState Read(std::string_view id) const;
  // False (logged) when the answer could not be stored; the old file is left as it was.
  bool Write(std::string_view id, ConsentState state) const;
  // Whether answers go to disk at all (a save directory is set).
  bool Persistent() const { return !dir_.empty(); }

 private:
  std::filesystem::path dir_;
};

}  // namespace engine::services
