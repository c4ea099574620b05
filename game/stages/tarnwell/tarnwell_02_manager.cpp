// Room 2, the hall's loft wall: ladder, sprout and lily, and the zooms the ladder opens.
#include "game/stages/tarnwell/tarnwell_02_manager.h"

#include "game/progress/data_manager.h"

namespace escape {

void Tarnwell_02_Manager::UpdateScreen() {
  const DataManager* data = DataManager::Instance();
  const bool ladderUp = data->UsedItem(ItemTypes::Item031);
  if (data->UsedItem(ItemTypes::Item007)) {
    ShowSprite(after3Sprite);
  } else if (data->UsedItem(ItemTypes::Item003)) {
    ShowSprite(after2Sprite);
  } else {
    ShowSprite(ladderUp ? after1Sprite : beforeSprite);
  }
  SetShown(zoomLadderBefore, !ladderUp);
  SetShown(zoomLadderAfter, ladderUp);
  SetShown(zoomSecondFloor, ladderUp);
}

}  // namespace escape
