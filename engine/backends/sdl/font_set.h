// The label font in its regular and bold faces, opened on first use and sized per request.
#pragma once

#include <filesystem>
#include <string>

#include "engine/backends/sdl/sdl_handles.h"

namespace engine::sdl {

// One open font per face; TTF_SetFontSize switches the pixel size (SDL_ttf then drops its glyph
// cache, which is cheap next to the text textures cached above it). Bold uses the "Bold" file
// beside a "Regular" one when there is one (Noto CJK ships both), else SDL_ttf's synthetic bold.
// A font that cannot be opened is logged once and gives null from then on.
class FontSet {
 public:
  // Empty path: the default font of the build.
  explicit FontSet(std::filesystem::path fontPath);

  // The face at `pixelSize` (1..512), or null when the font is unavailable. Valid until the
  // next call.
  TTF_Font* Get(bool bold, int pixelSize);

  const std::filesystem::path& Path() const { return regularPath_; }

 private:
  struct Face {
    FontPtr font;
    bool tried = false;
    int pixelSize = 0;
  };
  TTF_Font* Open(Face& face, const std::filesystem::path& path, bool syntheticBold, int pixelSize);

  TtfLibrary ttf_;
  std::filesystem::path regularPath_;
  Face regular_, bold_;
};

}  // namespace engine::sdl
