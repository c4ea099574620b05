// Helpers shared by the room behaviours and stage scripts: building frame animations.
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "game/rooms/anime_parameter.h"

namespace escape {

class EscapeGameUtils {
 public:
  EscapeGameUtils() = delete;

  static constexpr float ANIME_FRAME_TIME = 0.8f;  // seconds a frame stays by default

  // One silent frame per picture, in order, each ANIME_FRAME_TIME long.
  static AnimeParameterList CreateAnimeParam(const std::vector<engine::SpriteRef>& sprites);
  // One silent frame per picture, frame i lasting times[i]. `times` shorter than `sprites` is a
  // caller error: std::invalid_argument, nothing is built. Extra durations are ignored.
  static AnimeParameterList CreateAnimeParam(const std::vector<engine::SpriteRef>& sprites,
                                             const std::vector<float>& times);
};

}  // namespace escape
