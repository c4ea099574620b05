// Room 1, the hall's front-door wall: the opening on first entry and the cumulative pictures.
#include "game/stages/tarnwell/tarnwell_01_manager.h"

#include "game/progress/data_manager.h"
#include "game/rooms/escape_game_utils.h"

namespace escape {

namespace {
// UpdateScreen does not touch this flag; it only decides whether OnEnable plays the opening.
constexpr LogicFlags kOpeningSeen = LogicFlags::LogicFlag001;
}  // namespace

void Tarnwell_01_Manager::OnEnable() {
  if (DataManager::Instance()->IsClearFlag(kOpeningSeen)) {
    UpdateScreen();
    return;
  }
  StartAnimation(EscapeGameUtils::CreateAnimeParam(openingSprite));
}

// The test saves the flag once, at the first end. The redraw then replaces the last opening frame
// with the room's own picture and sets the zooms, which OnEnable left alone while the opening ran.
void Tarnwell_01_Manager::OnAnimeEnd() {
  DataManager* data = DataManager::Instance();
  if (!data->IsClearFlag(kOpeningSeen)) data->SaveFlagStatus(kOpeningSeen, LogicStatus::Clear);
  UpdateScreen();
}

int Tarnwell_01_Manager::PictureNumber() {
  const DataManager* data = DataManager::Instance();
  constexpr ItemTypes kByPicture[] = {ItemTypes::Item009, ItemTypes::Item008, ItemTypes::Item007,
                                      ItemTypes::Item006, ItemTypes::Item005};
  // number counts down in step with kByPicture, so the table must run from the highest picture
  // down and hold as many items as this starting value. With Item007 and Item005 used, Item009 and
  // Item008 miss, number drops to 3 and 3 is returned.
  int number = 5;
  for (ItemTypes item : kByPicture) {
    if (data->UsedItem(item)) return number;
    --number;
  }
  return 0;
}

void Tarnwell_01_Manager::UpdateScreen() {
  const size_t number = static_cast<size_t>(PictureNumber());
  // PictureNumber stays within 0 to 5, so the cast cannot wrap.
  if (number < screenSprites.size()) ShowSprite(screenSprites[number]);
  const bool doorOpen = DataManager::Instance()->UsedItem(ItemTypes::Item009);
  SetShown(zoomLogic1, !doorOpen);
  SetShown(zoomLogic2, doorOpen);
  for (const auto& zoom : zoomMouses) SetShown(zoom, !doorOpen);
}

}  // namespace escape
