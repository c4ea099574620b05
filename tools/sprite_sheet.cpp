// Renders sprites of the art folder side by side into one PNG, with the game's own painter, so
// an artist can look at pictures that no scene shows yet (and at a whole set of states at once).
//
//   sprite_sheet --out /tmp/room4.png tarnwell/04_before tarnwell/04_after1
//   sprite_sheet --out /tmp/items.png --cell 200x200 --columns 6 tarnwell/items/item0*
//
// Cells are 720 x 800 (a view picture) unless --cell says otherwise; a name ending in '*'
// takes every sprite that starts with what comes before it.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "engine/backends/sdl/offscreen.h"
#include "engine/backends/sdl/sdl_libraries.h"
#include "engine/core/engine.h"
#include "engine/data/registry.h"
#include "engine/data/scene_loader.h"
#include "engine/data/sprite_catalog.h"
#include "engine/ui/register_ui.h"
#include "engine/ui/scene_layers.h"

namespace {

struct Options {
  std::filesystem::path contentDir = ESCAPE_CONTENT_DIR;
  std::filesystem::path out;
  int cellWidth = 720, cellHeight = 800, columns = 0;
  std::vector<std::string> names;
};

bool ParseInt(const std::string& text, int* value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, *value);
  return ec == std::errc() && ptr == end && *value > 0;
}

bool ParseCell(const std::string& text, Options* o) {
  size_t x = text.find('x');
  return x != std::string::npos && ParseInt(text.substr(0, x), &o->cellWidth) &&
         ParseInt(text.substr(x + 1), &o->cellHeight);
}

int Usage() {
  std::cerr << "usage: sprite_sheet --out FILE.png [--content-dir DIR] [--cell WxH] "
               "[--columns N] SPRITE...\n";
  return 2;
}

// Every sprite name asked for, with trailing '*' patterns expanded against the catalog.
std::vector<std::string> Expand(const std::vector<std::string>& asked,
                                const engine::SpriteCatalog& catalog, bool* ok) {
  std::vector<std::string> names;
  std::vector<std::string> all = catalog.Names();
  for (const std::string& a : asked) {
    if (!a.empty() && a.back() == '*') {
      std::string prefix = a.substr(0, a.size() - 1);
      size_t before = names.size();
      for (const std::string& n : all) {
        if (n.compare(0, prefix.size(), prefix) == 0) names.push_back(n);
      }
      if (names.size() == before) std::cerr << "no sprite matches " << a << "\n";
    } else if (catalog.Has(a)) {
      names.push_back(a);
    } else {
      std::cerr << "unknown sprite " << a << "\n";
      *ok = false;
    }
  }
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--out" && hasValue) {
      o.out = argv[++i];
    } else if (arg == "--content-dir" && hasValue) {
      o.contentDir = argv[++i];
    } else if (arg == "--cell" && hasValue) {
      if (!ParseCell(argv[++i], &o)) return Usage();
    } else if (arg == "--columns" && hasValue) {
      if (!ParseInt(argv[++i], &o.columns)) return Usage();
    } else if (!arg.empty() && arg[0] == '-') {
      return Usage();
    } else {
      o.names.push_back(arg);
    }
  }
  if (o.out.empty() || o.names.empty()) return Usage();

  std::vector<std::string> errors;
  engine::SpriteCatalog catalog = engine::SpriteCatalog::Scan(o.contentDir / "art", &errors);
  for (const std::string& e : errors) std::cerr << e << "\n";
  bool ok = true;
  std::vector<std::string> names = Expand(o.names, catalog, &ok);
  if (!ok || names.empty()) return 1;

  int count = static_cast<int>(names.size());
  int columns = o.columns > 0 ? o.columns : std::min(count, 4);
  int rows = (count + columns - 1) / columns;
  int width = columns * o.cellWidth, height = rows * o.cellHeight;

  // One scene: the grid at the top left of the canvas, the canvas painted at a scale that holds
  // it, then the grid cut out (the painter letterboxes the portrait canvas into its target).
  float scale = std::max(width / engine::kCanvasWidth, height / engine::kCanvasHeight);
  nlohmann::json objects = nlohmann::json::array();
  for (int i = 0; i < count; ++i) {
    float cx = (static_cast<float>((i % columns) * o.cellWidth) + o.cellWidth / 2.0f) / scale;
    float cy = (static_cast<float>((i / columns) * o.cellHeight) + o.cellHeight / 2.0f) / scale;
    objects.push_back({{"name", "Cell" + std::to_string(i)},
                       {"rect",
                        {{"pos", {cx - engine::kCanvasWidth / 2, cy - engine::kCanvasHeight / 2}},
                         {"size", {o.cellWidth / scale, o.cellHeight / scale}}}},
                       {"components", {{{"type", "Image"}, {"sprite", names[i]}}}}});
  }
  engine::ComponentRegistry registry;
  engine::RegisterUiComponents(registry);
  engine::SceneLoadResult scene = engine::LoadSceneText(nlohmann::json{{"objects", objects}}.dump(),
                                                        "scenes/SpriteSheet.json", registry);
  for (const std::string& e : scene.errors) std::cerr << e << "\n";
  if (!scene.errors.empty()) return 1;
  engine::Engine eng(registry, engine::DeviceProfile{}, 1);
  engine::ConnectSceneLayers(eng);
  eng.InstallScene("SpriteSheet", 0, std::move(scene.roots));
  eng.Step(engine::kFixedStep);

  engine::sdl::OffscreenRenderer painter(
      catalog, static_cast<int>(std::ceil(engine::kCanvasWidth * scale)),
      static_cast<int>(std::ceil(engine::kCanvasHeight * scale)));
  if (!painter.Ok() || !painter.Render(eng)) {
    std::cerr << "cannot render: " << painter.Error() << "\n";
    return 1;
  }
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!sheet) {
    std::cerr << "cannot make the sheet: " << SDL_GetError() << "\n";
    return 1;
  }
  auto* pixels = static_cast<uint8_t*>(sheet->pixels);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      engine::sdl::OffscreenRenderer::Rgba p = painter.PixelAt(x, y);
      uint8_t* d = pixels + y * sheet->pitch + x * 4;
      d[0] = p.r, d[1] = p.g, d[2] = p.b, d[3] = 255;
    }
  }
  int saved = engine::sdl::Image().SavePNG(sheet, o.out.string().c_str());
  SDL_FreeSurface(sheet);
  if (saved != 0) {
    std::cerr << "cannot write " << o.out << ": " << IMG_GetError() << "\n";
    return 1;
  }
  for (int i = 0; i < count; ++i) std::cout << i << "\t" << names[i] << "\n";
  return 0;
}
