// View 9-1-2-1, little Posy on her bed: her three rag dolls are lost; she hugs Pottle's ladle.
#include "game/stages/ombrey/ombrey_09_01_02_01_manager.h"

#include <algorithm>
#include <iterator>

#include "game/items/item_manager.h"
#include "game/progress/data_manager.h"
#include "game/rooms/escape_game_utils.h"

namespace escape {

namespace {
// Trades three items for one in two steps: Talk saves a flag that brings up DollButton and the
// balloons, and UseDoll then removes one doll per tap until AllDollsHome holds. The handlers
// change only saved progress, and UpdateScreen derives the picture, buttons and balloons from it.
// The order inside kDolls matters, since UpdateScreen pairs its entries with the balloons by
// index.
constexpr ItemTypes kDolls[] = {ItemTypes::Item025, ItemTypes::Item026, ItemTypes::Item027};
constexpr ItemTypes kLadle = ItemTypes::Item008;
constexpr LogicFlags kTalked = LogicFlags::LogicFlag023;
using Handler = EventButton::ClickHandler;

// Asks for used dolls, not owned ones: with Item025 and Item026 used and Item027 still in the
// inventory, the answer is false.
bool AllDollsHome() {
  const DataManager* data = DataManager::Instance();
  return std::all_of(std::begin(kDolls), std::end(kDolls),
                     [data](ItemTypes doll) { return data->UsedItem(doll); });
}
}  // namespace

void Ombrey_09_01_02_01_Manager::OnEnable() {
  BaseRoomManager::OnEnable();
  AddClickHandler(talkButton.Get(), Handler::Of<&Ombrey_09_01_02_01_Manager::Talk>(this));
  AddClickHandler(DollButton.Get(), Handler::Of<&Ombrey_09_01_02_01_Manager::UseDoll>(this));
}

void Ombrey_09_01_02_01_Manager::OnDisable() {
  RemoveClickHandler(talkButton.Get(), Handler::Of<&Ombrey_09_01_02_01_Manager::Talk>(this));
  RemoveClickHandler(DollButton.Get(), Handler::Of<&Ombrey_09_01_02_01_Manager::UseDoll>(this));
}

void Ombrey_09_01_02_01_Manager::OnAnimeStart() {
  // UseDoll starts the last animation without a redraw, so the third doll's balloon would
  // otherwise still be showing over it.
  SetShown(balloonDoll1, false);
  SetShown(balloonDoll2, false);
  SetShown(balloonDoll3, false);
}

void Ombrey_09_01_02_01_Manager::Talk(EventButton* eventButton) {
  PlayHotspotSound(eventButton);
  // Farmer Hobb's view reads this same flag to show doll3Button, the source of Item027. Without
  // this save the third doll could not be picked up there. It must also come before UpdateScreen,
  // which reads it.
  DataManager::Instance()->SaveFlagStatus(kTalked, LogicStatus::Clear);
  UpdateScreen();
}

void Ombrey_09_01_02_01_Manager::UseDoll(EventButton* eventButton) {
  ItemManager* items = ItemManager::Instance();
  const ItemTypes selected = items->GetSelectedItem();
  if (std::find(std::begin(kDolls), std::end(kDolls), selected) == std::end(kDolls)) return;
  items->RemoveItem(selected);
  PlayHotspotSound(eventButton);
  if (AllDollsHome()) {
    // The ladle is given before the animation starts, so owning it does not hang on the animation
    // running to its end. The tea shelf view picks its picture by this item.
    items->AddItem(kLadle);
    StartAnimation(EscapeGameUtils::CreateAnimeParam(animeSprite));
  } else {
    UpdateScreen();
  }
}

void Ombrey_09_01_02_01_Manager::UpdateScreen() {
  const DataManager* data = DataManager::Instance();
  const bool talked = data->IsClearFlag(kTalked);
  const bool all = AllDollsHome();
  ShowSprite(all ? afterSprite : beforeSprite);
  SetShown(talkButton, !talked);
  SetShown(DollButton, talked && !all);
  // After the talk, with Item025 and Item027 used, only balloonDoll2 is shown.
  SetShown(balloonDoll1, talked && !data->UsedItem(kDolls[0]));
  SetShown(balloonDoll2, talked && !data->UsedItem(kDolls[1]));
  SetShown(balloonDoll3, talked && !data->UsedItem(kDolls[2]));
}

BaseRoomManager::ScriptItems Ombrey_09_01_02_01_Manager::ItemsInScript() const {
  return {{kLadle}, {std::begin(kDolls), std::end(kDolls)}};
}

}  // namespace escape
