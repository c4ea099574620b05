// Packaged resources: text files looked up by logical path under the content directory.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// "LocalizeText/Common/English" -> <contentDir>/LocalizeText/Common/English.txt (or the exact
// file when it exists). UTF-8 text as stored; nullopt when there is no such resource or the path
// would leave the content directory (absolute, "..").
std::optional<std::string> ReadTextResource(const std::filesystem::path& contentDir,
                                            std::string_view logicalPath);

// The same through the current engine's content directory.
std::optional<std::string> ReadTextResource(std::string_view logicalPath);

}  // namespace engine
