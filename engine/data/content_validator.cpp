// Checks content before the game runs.
#include "engine/data/content_validator.h"

#include <algorithm>

#include "engine/data/build_list.h"
#include "engine/data/registry.h"
#include "engine/data/scene_loader.h"
#include "engine/data/sprite_catalog.h"

namespace engine {

// Runs each content check into one error list and keeps going after a failure, so a single call
// reports everything it found. Scene files are taken from the folder, not from the build list, so
// a scene that is not listed is still loaded and checked.
std::vector<std::string> ValidateScenes(const std::filesystem::path& contentDir,
                                        const ComponentRegistry& registry) {
  namespace fs = std::filesystem;
  std::vector<std::string> errors;
  std::vector<std::string> buildList = ReadBuildList(contentDir, &errors);
  SpriteCatalog sprites = SpriteCatalog::Scan(contentDir / "art", &errors);

  std::vector<fs::path> files;
  // With ec passed, a scenes folder that cannot be opened gives an empty range instead of an
  // exception.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(contentDir / "scenes", ec)) {
    if (entry.path().extension() == ".json" && entry.path().filename() != "build.json")
      files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting keeps the error order the same between runs.
  std::sort(files.begin(), files.end());
  for (const std::string& name : buildList) {
    if (!fs::exists(contentDir / "scenes" / (name + ".json"))) {
      errors.push_back("scenes/build.json: scene '" + name + "' has no file scenes/" + name +
                       ".json");
    }
  }
  for (const fs::path& file : files) {
    SceneLoadResult r = LoadSceneFile(file, registry, &sprites);
    errors.insert(errors.end(), r.errors.begin(), r.errors.end());
  }
  return errors;
}

}  // namespace engine
