// The game's part of automation and content checks: state keys, commands, content rules.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Driver;
class ComponentRegistry;
}  // namespace engine

namespace escape {

// Adds the game's commands (`slot N`, `arrow left|down|right`) and state keys (screen, view,
// inventory, dialogs, locked, progress) to the driver.
void InstallGameAutomation(engine::Driver& driver);

// Checks the game's own content rules (text ids in every language, ...) beyond what scene
// loading checks; every error names its file and place.
std::vector<std::string> ValidateGameContent(const std::filesystem::path& contentDir,
                                             const engine::ComponentRegistry& registry);

}  // namespace escape
