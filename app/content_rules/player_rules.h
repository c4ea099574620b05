// Content checks for what a player would meet: tap targets too small or under the fixed
// controls, labels that do not fit or draw empty boxes, views no one can reach, items that are
// got for nothing or needed but never given. Part of `escape --validate-content`.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class ComponentRegistry;
}

namespace escape::content_rules {

// Every scene of the content's build list (scenes that do not load are left to the scene
// checks). `fontPath` empty: the game's own font.
std::vector<std::string> CheckPlayerRules(const std::filesystem::path& contentDir,
                                          const engine::ComponentRegistry& registry,
                                          const std::filesystem::path& fontPath = {});

}  // namespace escape::content_rules
