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

namespace engine {

class ComponentRegistry;
class SpriteCatalog;

struct SceneLoadResult {
  std::vector<std::unique_ptr<GameObject>> roots;  // empty when there are errors
  std::vector<std::string> errors;                 // "file: Object/Path/Type.field: message"
};

// `label` names the file in messages ("scenes/tarnwell.json"). Sprite names are checked when a
// catalog is given. Never throws for bad input.
SceneLoadResult LoadSceneText(std::string_view text, const std::string& label,
                              const ComponentRegistry& registry,
                              const SpriteCatalog* sprites = nullptr);
SceneLoadResult LoadSceneFile(const std::filesystem::path& file, const ComponentRegistry& registry,
                              const SpriteCatalog* sprites = nullptr);

}  // namespace engine
