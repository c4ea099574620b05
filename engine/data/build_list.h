// The build list: scene names by build index, from content/scenes/build.json.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// ["Loading", "StageSelect", ...]; empty when the file is missing or unreadable.
std::vector<std::string> ReadBuildList(const std::filesystem::path& contentDir,
                                       std::vector<std::string>* errors = nullptr);

}  // namespace engine
