// The automaton's breast pocket in room 4 and its detail: which overlay it shows.
#include "game/stages/tarnwell/tarnwell_pocket.h"

#include "engine/core/game_object.h"

namespace escape {

namespace {
// Chooses at most one of three overlay sprites from four progress flags, then shows it on the
// image or hides the image when none applies.
const engine::SpriteRef* PocketPicture(const PocketSprites& sprites, bool pushed, bool springTaken,
                                       bool flowerIn, bool hatOn) {
  if (!pushed) return nullptr;
  if (!springTaken && hatOn) return &sprites.springWithHat;
  // Tested before the spring-taken row because both match once the spring is out, the flower is in
  // and the hat is off; the flower must win.
  if (flowerIn && !hatOn) return &sprites.flowerWithoutHat;
  if (springTaken && !hatOn) return &sprites.noWithoutHat;
  return nullptr;
}
}  // namespace

void ShowPocket(const engine::Link<engine::Image>& pocketImage, const PocketSprites& sprites,
                bool pushed, bool springTaken, bool flowerIn, bool hatOn) {
  engine::Image* image = pocketImage.Get();
  if (!image) return;
  const engine::SpriteRef* picture = PocketPicture(sprites, pushed, springTaken, flowerIn, hatOn);
  if (picture) image->sprite = *picture;
  image->gameObject()->SetActive(picture != nullptr);
}

}  // namespace escape
