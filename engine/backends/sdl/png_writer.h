// Frames written as PNG files, quickly: a screenshot is looked at, not archived.
#pragma once

#include <filesystem>
#include <string>

#include <SDL.h>

namespace engine::sdl {

// Writes a surface (any SDL format) as an 8-bit RGB PNG, or RGBA when some pixel is not fully
// opaque. Compression is zlib's fastest with the "up" filter, which keeps the flat colours and
// gradients of the game's pictures small at a fraction of the default's time, and bands of rows
// are deflated on threads of their own into one stream. False with a message in *error (when
// given) when the file cannot be written; no partial file is left.
bool WritePng(SDL_Surface* surface, const std::filesystem::path& file, std::string* error);

}  // namespace engine::sdl
