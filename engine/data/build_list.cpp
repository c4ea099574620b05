// The build list.
#include "engine/data/build_list.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace engine {

// Turns scenes/build.json into scene names in file order, reporting problems only when errors is
// non-null, so a caller that passes null cannot tell a broken file from an empty list.
std::vector<std::string> ReadBuildList(const std::filesystem::path& contentDir,
                                       std::vector<std::string>* errors) {
  std::vector<std::string> names;
  std::ifstream in(contentDir / "scenes" / "build.json");
  if (!in) {
    if (errors) errors->push_back("scenes/build.json: missing");
    return names;
  }
  // The false argument turns off parse exceptions; malformed text comes back as a discarded value,
  // tested next.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_array()) {
    if (errors) errors->push_back("scenes/build.json: expected a list of scene names");
    return names;
  }
  for (const auto& n : j) {
    if (n.is_string()) {
      names.push_back(n.get<std::string>());
    } else if (errors) {
      errors->push_back("scenes/build.json: scene names are strings");
    }
  }
  return names;
}

}  // namespace engine
