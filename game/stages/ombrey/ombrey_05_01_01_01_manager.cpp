// View 5-1-1-1, the hay store behind Bess's stall: the penny, the ladder and the mice.
#include "game/stages/ombrey/ombrey_05_01_01_01_manager.h"

#include "game/progress/data_manager.h"

namespace escape {

void Ombrey_05_01_01_01_Manager::UpdateScreen() {
  const DataManager* data = DataManager::Instance();
  if (data->UsedItem(ItemTypes::Item029)) {
    ShowSprite(after3Sprite);
  } else if (data->UsedItem(ItemTypes::Item023)) {
    ShowSprite(after2Sprite);
  } else if (data->GotItem(ItemTypes::Item011)) {
    ShowSprite(after1Sprite);
  } else {
    ShowSprite(beforeSprite);
  }
}

}  // namespace escape
