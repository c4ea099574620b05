// Scene files: JSON object trees built into detached objects, refused whole on any error.
//
// {
//   "templates": { "Arrow": { object } },          optional, reusable object shapes
//   "objects": [ {
//     "name": "Game", "tag": "Game", "active": true, "template": "Arrow",
//     "rect": { "pos": [x, y], "size": [w, h], "scale": [sx, sy], "rotation": [x, y, z] },
//     "components": [ { "type": "Image", "sprite": "bg" }, ... ],
//     "children": [ ... ] } ]
// }
// An object with a template starts as a copy of it; its own keys replace the template's, its
// components merge into the template's component of the same type (or are added), and its
// children merge into the template's child of the same name (or are added).
// References are paths from the scene root ("Game/Views/01") or relative to the object that
// holds the field ("./Label", "../Sibling", ".").
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_source.h"

namespace engine {

class ComponentRegistry;
class SpriteCatalog;

// `label` names the file in messages ("scenes/tarnwell.json"). Sprite names are checked when a
// catalog is given. Never throws for bad input.
SceneLoadResult LoadSceneText(std::string_view text, const std::string& label,
                              const ComponentRegistry& registry,
                              const SpriteCatalog* sprites = nullptr);
SceneLoadResult LoadSceneFile(const std::filesystem::path& file, const ComponentRegistry& registry,
                              const SpriteCatalog* sprites = nullptr);

struct DeviceProfile;

// The engine's scenes from content/scenes/: build.json and <name>.json below the profile's
// content directory (read at each call). Both references must outlive the source.
class SceneFileSource : public SceneSource {
 public:
  SceneFileSource(const ComponentRegistry& registry, const DeviceProfile& profile)
      : registry_(registry), profile_(profile) {}
  std::vector<std::string> BuildList() const override;
  SceneLoadResult Build(const std::string& sceneName) const override;

 private:
  const ComponentRegistry& registry_;
  const DeviceProfile& profile_;
};

}  // namespace engine
