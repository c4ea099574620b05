// Packaged resources.
#include "engine/io/resources.h"

#include <fstream>
#include <sstream>

#include "engine/core/engine.h"

namespace engine {
namespace {

// Turns a logical path into file contents by refusing one that is empty, starts with '/' or holds
// a backslash or dot component, then trying the exact file, then the same name with ".txt" added.
bool SafeLogicalPath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos)
    return false;
  std::filesystem::path p{std::string(path)};
  for (const auto& part : p) {
    if (part == ".." || part == ".") return false;
  }
  return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::error_code ec;
  // Turns away directories, so "Common" can be a folder and still resolve to "Common.txt"; the
  // error_code overload reports failure without throwing. An empty file gives an empty string, not
  // nullopt.
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

}  // namespace

std::optional<std::string> ReadTextResource(const std::filesystem::path& contentDir,
                                            std::string_view logicalPath) {
  if (!SafeLogicalPath(logicalPath)) return std::nullopt;
  std::filesystem::path base = contentDir / std::string(logicalPath);
  if (auto text = ReadFile(base)) return text;
  return ReadFile(base.string() + ".txt");
}

std::optional<std::string> ReadTextResource(std::string_view logicalPath) {
  Engine* engine = Engine::Current();
  if (!engine) return std::nullopt;
  return ReadTextResource(engine->Profile().contentDir, logicalPath);
}

}  // namespace engine
