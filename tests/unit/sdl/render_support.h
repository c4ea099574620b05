// Helpers of the SDL front-end tests: the fixture art, scene text and pixel regions.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/backends/sdl/offscreen.h"
#include "engine/data/sprite_catalog.h"

namespace sdl_testing {

inline std::filesystem::path FixtureDir() {
  return std::filesystem::path(ESCAPE_TEST_FIXTURES) / "sdl";
}

inline engine::SpriteCatalog FixtureSprites() {
  std::vector<std::string> errors;
  engine::SpriteCatalog catalog = engine::SpriteCatalog::Scan(FixtureDir() / "art", &errors);
  for (const std::string& e : errors) ADD_FAILURE() << e;
  return catalog;
}

inline std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

using Rgba = engine::sdl::OffscreenRenderer::Rgba;

inline bool Near(Rgba p, Rgba q, int tolerance = 6) {
  auto close = [tolerance](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
  return close(p.r, q.r) && close(p.g, q.g) && close(p.b, q.b);
}

// Pixels of the region [x0, x1) x [y0, y1) that differ from `background` by more than a little.
inline int InkIn(const engine::sdl::OffscreenRenderer& r, int x0, int y0, int x1, int y1,
                 Rgba background) {
  int ink = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (!Near(r.PixelAt(x, y), background, 40)) ++ink;
    }
  }
  return ink;
}

}  // namespace sdl_testing
