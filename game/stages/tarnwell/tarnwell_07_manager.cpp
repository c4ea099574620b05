// Room 7, the music room: the record cabinet's four slots and the wardrobe it opens.
#include "game/stages/tarnwell/tarnwell_07_manager.h"

#include "game/progress/data_manager.h"
#include "game/stages/tarnwell/tarnwell_placed_item.h"

namespace escape {

namespace {
// The room's picture follows the saved progress from its latest step back to its earliest, and the
// same solved flag opens the wardrobe hotspot and clears the four slot images.
constexpr LogicFlags kRecordsSolved = LogicFlags::LogicFlag027;
constexpr ItemTypes kFirstRecord = ItemTypes::Item026;
}  // namespace

void Tarnwell_07_Manager::UpdateScreen() {
  const DataManager* data = DataManager::Instance();
  const bool solved = data->IsClearFlag(kRecordsSolved);
  // The key comes first because the records flag is still clear after it is taken; with both true,
  // testing the flag first would show the key again.
  if (data->GotItem(ItemTypes::Item009)) {
    ShowSprite(afterOffSprite);
  } else if (solved) {
    ShowSprite(afterOnSprite);
  } else {
    ShowSprite(data->GotItem(ItemTypes::Item027) ? beforeOffSprite : beforeOnSprite);
  }
  // This depends on the flag alone, so the wardrobe can still be opened after the key is taken.
  SetShown(zoomPants, solved);
  showImages(record1Image, record1Sprites, LogicFlags::LogicFlag023);
  showImages(record2Image, record2Sprites, LogicFlags::LogicFlag024);
  showImages(record3Image, record3Sprites, LogicFlags::LogicFlag025);
  showImages(record4Image, record4Sprites, LogicFlags::LogicFlag026);
}

void Tarnwell_07_Manager::showImages(const engine::Link<engine::Image>& image,
                                     const std::vector<engine::SpriteRef>& sprites,
                                     LogicFlags flag) {
  // Item026 is index 0, so a slot holding Item027 shows element 1 of its array.
  ShowPlacedItem(image, sprites, flag, DataManager::Instance()->IsClearFlag(kRecordsSolved),
                 kFirstRecord);
}

}  // namespace escape
