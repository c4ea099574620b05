// Frame animations: one frame (picture, sound, duration) and the ordered list of frames.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"

namespace escape {

// One frame of a frame animation, a configuration record (scene files name the fields).
struct AnimeParameter {
  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("AnimeSprite", &Self::AnimeSprite);
    t.Field("Sound", &Self::Sound);
    t.Field("Duration", &Self::Duration);
  }

  engine::SpriteRef AnimeSprite;  // shown during this frame
  std::string Sound;              // sound group played as the frame starts; empty = silent
  float Duration = 0.7f;          // seconds before the next frame
};

// An ordered list of frames; in scene files a plain list of AnimeParameter records. An unset list
// and an empty one mean the same: no animation.
using AnimeParameterList = std::vector<AnimeParameter>;

}  // namespace escape
