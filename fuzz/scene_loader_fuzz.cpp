// Fuzzes the scene-file loader: any input is refused or built, never a crash or a leak.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/data/registry.h"
#include "engine/data/scene_loader.h"
#include "engine/data/sprite_catalog.h"
#include "game/register_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::ComponentRegistry* registry = [] {
    static engine::ComponentRegistry r;
    escape::RegisterAllComponents(r);
    return &r;
  }();
  static engine::SpriteCatalog sprites = [] {
    engine::SpriteCatalog c;
    c.AddPicture("room", "room.svg");
    return c;
  }();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::SceneLoadResult r = engine::LoadSceneText(text, "scenes/fuzz.json", *registry, &sprites);
  // A refused file never half-loads.
  if (!r.errors.empty() && !r.roots.empty()) __builtin_trap();
  return 0;
}
