// View 2-4-1, above the lily pot: nothing, the sprout, then the bloom whose colours are a clue.
#include "game/stages/tarnwell/tarnwell_02_04_01_manager.h"

#include "game/progress/data_manager.h"

namespace escape {

void Tarnwell_02_04_01_Manager::UpdateScreen() {
  const DataManager* data = DataManager::Instance();
  if (data->UsedItem(ItemTypes::Item007)) {
    ShowSprite(after2Sprite);
  } else {
    ShowSprite(data->UsedItem(ItemTypes::Item003) ? after1Sprite : beforeSprite);
  }
}

}  // namespace escape
