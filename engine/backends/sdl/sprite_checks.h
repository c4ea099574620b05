// The content check of every picture under content/art, read as the game's renderer reads it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine::sdl {

// Each .svg through SvgDocument (well-formed, a size, within the sprite limits of svg_scan.h) and
// then SDL_image's reader, drawn small; each .png through SDL_image, at most kMaxPngSide pixels a
// side. One error per bad file, naming it ("art/tarnwell/x.svg: line 4: </g> closes <rect> ...").
std::vector<std::string> CheckSpritePictures(const std::filesystem::path& contentDir);

inline constexpr int kMaxPngSide = 4096;

}  // namespace engine::sdl
