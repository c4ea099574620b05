// Checks content before the game runs: build list, sprite lists, every scene file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class ComponentRegistry;

// Every error found, each naming its file and place; empty when all is well.
std::vector<std::string> ValidateScenes(const std::filesystem::path& contentDir,
                                        const ComponentRegistry& registry);

}  // namespace engine
