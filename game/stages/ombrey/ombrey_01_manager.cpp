// Room 1, the farm kitchen: one picture for each stage of the harvest stew.
#include "game/stages/ombrey/ombrey_01_manager.h"

#include "game/stages/ombrey/ombrey_pictures.h"

namespace escape {

int Ombrey_01_Manager::PictureNumber() {
  return HighestUsed(
      {ItemTypes::Item006, ItemTypes::Item010, ItemTypes::Item007, ItemTypes::Item008});
}

void Ombrey_01_Manager::UpdateScreen() {
  const size_t number = static_cast<size_t>(PictureNumber());
  if (number < screenSprites.size()) ShowSprite(screenSprites[number]);
}

}  // namespace escape
