// The automaton's breast pocket in room 4 and its detail: which overlay it shows.
#pragma once

#include "engine/core/lifetime.h"
#include "engine/ui/image.h"

namespace escape {

// The three overlays that correct the picture of the automaton where it lags behind progress.
struct PocketSprites {
  const engine::SpriteRef& noWithoutHat;
  const engine::SpriteRef& flowerWithoutHat;
  const engine::SpriteRef& springWithHat;
};

// While `pushed` (the cabinet is open), first matching row: spring not taken and hat on -> the
// spring (with the hat); flower in and hat off -> the flower; spring taken and hat off -> an
// empty pocket. Otherwise, and before the push, the image is hidden. The image shows exactly
// when a picture was set here. An unset image is skipped.
void ShowPocket(const engine::Link<engine::Image>& pocketImage, const PocketSprites& sprites,
                bool pushed, bool springTaken, bool flowerIn, bool hatOn);

}  // namespace escape
