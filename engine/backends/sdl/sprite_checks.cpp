// The content check of every picture, read as the renderer reads it.
#include "engine/backends/sdl/sprite_checks.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <SDL.h>

#include "engine/backends/sdl/sdl_handles.h"
#include "engine/backends/sdl/svg_document.h"

namespace engine::sdl {
namespace {

namespace fs = std::filesystem;

// Small enough to be quick, large enough that every shape is rasterised.
constexpr float kCheckSide = 48;

// An empty string means the picture is good, anything else is the reason it fails. CheckPng keeps
// the same rule, and CheckSpritePictures relies on it.
std::string CheckSvg(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return "cannot be read";
  std::ostringstream text;
  text << in.rdbuf();
  std::string problem;
  std::optional<SvgDocument> doc = SvgDocument::Parse(text.str(), &problem);
  if (!doc) return problem;
  // The longer side becomes 48 pixels, so 96 x 48 is drawn at 48 x 24. A 960 x 4 strip would get a
  // height of 0.2, cut to 0; the floor of 1 keeps it a drawable size.
  float scale = kCheckSide / std::max(doc->Width(), doc->Height());
  int width = std::max(1, static_cast<int>(doc->Width() * scale));
  int height = std::max(1, static_cast<int>(doc->Height() * scale));
  // The stream below reads these bytes in place, so the string must stay alive and unchanged until
  // SDL_RWclose.
  const std::string sized = doc->ResizedTo(width, height);
  SDL_RWops* rw = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
  SurfacePtr surface(rw ? Image().LoadSizedSVG_RW(rw, width, height) : nullptr);
  if (rw) SDL_RWclose(rw);
  if (!surface) return std::string("SDL_image cannot draw it (") + IMG_GetError() + ")";
  return {};
}

std::string CheckPng(const fs::path& file) {
  SurfacePtr surface(Image().Load(file.c_str()));
  if (!surface) return std::string("SDL_image cannot read it (") + IMG_GetError() + ")";
  // A side of exactly 4096 passes, 4097 does not.
  if (surface->w > kMaxPngSide || surface->h > kMaxPngSide) {
    return std::to_string(surface->w) + " x " + std::to_string(surface->h) +
           " pixels, more than the " + std::to_string(kMaxPngSide) + " a side a sprite may have";
  }
  return {};
}

}  // namespace

std::vector<std::string> CheckSpritePictures(const fs::path& contentDir) {
  const fs::path artDir = contentDir / "art";
  std::vector<fs::path> files;
  std::error_code ec;
  // Trouble lands in ec instead of being thrown: without an art folder the loop never starts and
  // the result is empty.
  for (auto it = fs::recursive_directory_iterator(artDir, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    std::string ext = it->path().extension().string();
    if (it->is_regular_file() && (ext == ".svg" || ext == ".png")) files.push_back(it->path());
  }
  // Directory order is unspecified; sorting makes the report come out in the same order each time.
  std::sort(files.begin(), files.end());
  std::vector<std::string> errors;
  for (const fs::path& file : files) {
    std::string problem = file.extension() == ".svg" ? CheckSvg(file) : CheckPng(file);
    if (!problem.empty()) {
      errors.push_back("art/" + file.lexically_relative(artDir).generic_string() + ": " + problem);
    }
  }
  return errors;
}

}  // namespace engine::sdl
