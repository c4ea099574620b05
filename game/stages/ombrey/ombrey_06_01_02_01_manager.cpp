// View 6-1-2-1, Farmer Hobb tugging at his carrots: he wants his hoe and a bucket of water.
#include "game/stages/ombrey/ombrey_06_01_02_01_manager.h"

#include "engine/core/log.h"
#include "game/items/item_manager.h"
#include "game/progress/data_manager.h"
#include "game/rooms/escape_game_utils.h"

namespace escape {

namespace {
constexpr ItemTypes kHoe = ItemTypes::Item003;
constexpr ItemTypes kWater = ItemTypes::Item005;
constexpr ItemTypes kCarrot = ItemTypes::Item006;
constexpr ItemTypes kBobbin = ItemTypes::Item027;
constexpr LogicFlags kTalked = LogicFlags::LogicFlag024;
// Only read here; it opens the way to the bobbin, whatever has been said to the farmer.
constexpr LogicFlags kPosyTalked = LogicFlags::LogicFlag023;
using Handler = EventButton::ClickHandler;
}  // namespace

void Ombrey_06_01_02_01_Manager::OnEnable() {
  BaseRoomManager::OnEnable();
  AddClickHandler(talkButton.Get(), Handler::Of<&Ombrey_06_01_02_01_Manager::Talk>(this));
  AddClickHandler(itemButton.Get(), Handler::Of<&Ombrey_06_01_02_01_Manager::UseItem>(this));
  AddClickHandler(doll3Button.Get(), Handler::Of<&Ombrey_06_01_02_01_Manager::GetDoll3>(this));
}

void Ombrey_06_01_02_01_Manager::OnDisable() {
  RemoveClickHandler(talkButton.Get(), Handler::Of<&Ombrey_06_01_02_01_Manager::Talk>(this));
  RemoveClickHandler(itemButton.Get(), Handler::Of<&Ombrey_06_01_02_01_Manager::UseItem>(this));
  RemoveClickHandler(doll3Button.Get(), Handler::Of<&Ombrey_06_01_02_01_Manager::GetDoll3>(this));
}

// Hides the balloons for the length of an animation; UpdateScreen brings back those still wanted.
void Ombrey_06_01_02_01_Manager::OnAnimeStart() {
  SetShown(balloonHoe, false);
  SetShown(balloonWater, false);
}

void Ombrey_06_01_02_01_Manager::Talk(EventButton* eventButton) {
  PlayHotspotSound(eventButton);
  // Saved before the redraw, which reads it to swap the talk hotspot for the item hotspot and the
  // balloons.
  DataManager::Instance()->SaveFlagStatus(kTalked, LogicStatus::Clear);
  UpdateScreen();
}

void Ombrey_06_01_02_01_Manager::UseItem(EventButton* eventButton) {
  ItemManager* items = ItemManager::Instance();
  const ItemTypes selected = items->GetSelectedItem();
  // With nothing selected, or any other item, the tap does nothing and makes no sound.
  if (selected != kHoe && selected != kWater) return;
  items->RemoveItem(selected);
  PlayHotspotSound(eventButton);
  const DataManager* data = DataManager::Instance();
  // Checked after the removal, so the item just given counts. The order is free: with the hoe
  // first, only the hoe's balloon goes and the hotspot stays for the water; the water then
  // completes the pair.
  if (data->UsedItem(kHoe) && data->UsedItem(kWater)) {
    // Given before the animation starts, so leaving the view while it plays can't cost the player
    // the carrot.
    items->AddItem(kCarrot);
    StartAnimation(EscapeGameUtils::CreateAnimeParam(animeSprite));
  } else {
    UpdateScreen();
  }
}

void Ombrey_06_01_02_01_Manager::GetDoll3(EventButton* eventButton) {
  // Tested before the sound and the item, so a refused tap changes nothing and the hotspot stays
  // for another try.
  if (!BarHasRoomFor(kBobbin)) {
    engine::Log::Debug(DebugName() + ": inventory full, Item027 stays in the pocket");
    return;
  }
  PlayHotspotSound(eventButton);
  // Once the bobbin counts as got, the next redraw hides this hotspot, so it is given only once.
  ItemManager::Instance()->AddItem(kBobbin);
  StartAnimation(EscapeGameUtils::CreateAnimeParam(animeDoll3Sprite));
}

void Ombrey_06_01_02_01_Manager::UpdateScreen() {
  const DataManager* data = DataManager::Instance();
  const bool hoe = data->UsedItem(kHoe);
  const bool water = data->UsedItem(kWater);
  const bool talked = data->IsClearFlag(kTalked);
  const bool posyTalked = data->IsClearFlag(kPosyTalked);
  const bool bobbinGot = data->GotItem(kBobbin);
  ShowSprite(hoe && water ? afterSprite : beforeSprite);
  SetShown(talkButton, !talked);
  SetShown(itemButton, talked && !(hoe && water));
  SetShown(balloonHoe, talked && !hoe);
  SetShown(balloonWater, talked && !water);
  SetShown(doll3Button, posyTalked && !bobbinGot);
}

// The first list holds what this view gives, the second what it takes; keep both in step with the
// AddItem and RemoveItem calls above.
BaseRoomManager::ScriptItems Ombrey_06_01_02_01_Manager::ItemsInScript() const {
  return {{kCarrot, kBobbin}, {kHoe, kWater}};
}

}  // namespace escape
