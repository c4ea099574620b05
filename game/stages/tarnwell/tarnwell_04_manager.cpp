// Room 4, the workshop: the magic cabinet, the automaton inside it and his breast pocket.
#include "game/stages/tarnwell/tarnwell_04_manager.h"

#include "game/progress/data_manager.h"
#include "game/stages/tarnwell/tarnwell_pocket.h"

namespace escape {

namespace {
// The same flag that view 4-2 saves when its button is pushed.
constexpr LogicFlags kCabinetOpen = LogicFlags::LogicFlag007;
}  // namespace

void Tarnwell_04_Manager::UpdateScreen() {
  const DataManager* data = DataManager::Instance();
  const bool crank = data->UsedItem(ItemTypes::Item004);
  const bool pushed = data->IsClearFlag(kCabinetOpen);
  // The items are named directly here, while view 4-3 asks through its records. Those records must
  // hold Item010, Item012 and Item013 for both views to show the same state.
  const bool flower = data->UsedItem(ItemTypes::Item012);
  const bool hat = data->UsedItem(ItemTypes::Item013);
  // Tested from the latest state back, as in view 4-3: a used hat gives after3Sprite even if the
  // crank and the push also hold.
  if (flower && hat) {
    ShowSprite(after4Sprite);
  } else if (hat) {
    ShowSprite(after3Sprite);
  } else if (pushed) {
    ShowSprite(after2Sprite);
  } else {
    ShowSprite(crank ? after1Sprite : beforeSprite);
  }
  ShowPocket(pocketImage, {noWithoutHatSprite, flowerWithoutHatSprite, springWithHatSprite}, pushed,
             data->GotItem(ItemTypes::Item010), flower, hat);
}

}  // namespace escape
