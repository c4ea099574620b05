// View 1-1-1, the bread oven under the carved beam: cold, steamed, burning, golden.
#include "game/stages/ombrey/ombrey_01_01_01_manager.h"

#include "game/stages/ombrey/ombrey_pictures.h"

namespace escape {

int Ombrey_01_01_01_Manager::PictureNumber() {
  return HighestUsed({ItemTypes::Item006, ItemTypes::Item007, ItemTypes::Item008});
}

void Ombrey_01_01_01_Manager::UpdateScreen() {
  const size_t number = static_cast<size_t>(PictureNumber());
  if (number < screenSprites.size()) ShowSprite(screenSprites[number]);
}

}  // namespace escape
