// Room 6, the study: the pets' three plates and the computer on the desk.
#include "game/stages/tarnwell/tarnwell_06_manager.h"

#include "engine/core/game_object.h"
#include "game/progress/data_manager.h"
#include "game/stages/tarnwell/tarnwell_placed_item.h"

namespace escape {

namespace {
// The room is a read-only summary of progress made in its close-up views: one flag switches the
// background and hides the plate images, while the cable and the login decide the computer's
// image.
constexpr LogicFlags kPlatesSolved = LogicFlags::LogicFlag018;
constexpr LogicFlags kLoginPassed = LogicFlags::LogicFlag019;
constexpr ItemTypes kCable = ItemTypes::Item023;
constexpr ItemTypes kFirstPlateItem = ItemTypes::Item015;
}  // namespace

void Tarnwell_06_Manager::UpdateScreen() {
  const DataManager* data = DataManager::Instance();
  ShowSprite(data->IsClearFlag(kPlatesSolved) ? afterSprite : beforeSprite);
  if (engine::Image* pc = pcImage.Get()) {
    const bool on = data->UsedItem(kCable);
    pc->gameObject()->SetActive(on);
    // The login is tested before the cable because the cable stays used afterwards. With neither,
    // the sprite is left as it was, which does not show because the object is inactive.
    if (data->IsClearFlag(kLoginPassed)) {
      pc->sprite = buttonSprite;
    } else if (on) {
      pc->sprite = passwordSprite;
    }
  }
  showImages(leftImage, leftSprites, LogicFlags::LogicFlag015);
  showImages(centerImage, centerSprites, LogicFlags::LogicFlag016);
  showImages(rightImage, rightSprites, LogicFlags::LogicFlag017);
}

void Tarnwell_06_Manager::showImages(const engine::Link<engine::Image>& image,
                                     const std::vector<engine::SpriteRef>& sprites,
                                     LogicFlags flag) {
  // Item015 is the base of the picture index, so a plate holding Item017 shows element 2 of its
  // array.
  ShowPlacedItem(image, sprites, flag, DataManager::Instance()->IsClearFlag(kPlatesSolved),
                 kFirstPlateItem);
}

}  // namespace escape
