// The game's part of automation and content checks.
#include "game/automation/game_automation.h"

#include "engine/automation/driver.h"

namespace escape {

void InstallGameAutomation(engine::Driver&) {}

std::vector<std::string> ValidateGameContent(const std::filesystem::path&, const engine::ComponentRegistry&) {
  return {};
}

}  // namespace escape
