// View 7-1-1, Wick the bridge keeper: three pennies, not one fewer, and the barrier goes up.
#include "game/stages/ombrey/ombrey_07_01_01_manager.h"

#include <algorithm>
#include <iterator>

#include "game/items/item_manager.h"
#include "game/progress/data_manager.h"
#include "game/rooms/escape_game_utils.h"
#include "game/stages/ombrey/ombrey_coins.h"

namespace escape {

namespace {
// Runs a two-step exchange: Talk saves a flag, which swaps talkButton for coinButton, and UseCoin
// then takes one penny per tap. No progress is kept in the object itself. Both handlers change the
// saved progress and UpdateScreen rebuilds the view from it, so a redraw fits whatever stage the
// exchange has reached.
constexpr LogicFlags kTalked = LogicFlags::LogicFlag025;
using Handler = EventButton::ClickHandler;
}  // namespace

void Ombrey_07_01_01_Manager::OnEnable() {
  BaseRoomManager::OnEnable();
  AddClickHandler(talkButton.Get(), Handler::Of<&Ombrey_07_01_01_Manager::Talk>(this));
  AddClickHandler(coinButton.Get(), Handler::Of<&Ombrey_07_01_01_Manager::UseCoin>(this));
}

void Ombrey_07_01_01_Manager::OnDisable() {
  // Each Handler is built afresh from the same method and the same object as in OnEnable, which is
  // how it names the one added there. A button added in one place needs its line in the other.
  RemoveClickHandler(talkButton.Get(), Handler::Of<&Ombrey_07_01_01_Manager::Talk>(this));
  RemoveClickHandler(coinButton.Get(), Handler::Of<&Ombrey_07_01_01_Manager::UseCoin>(this));
}

void Ombrey_07_01_01_Manager::Talk(EventButton* eventButton) {
  PlayHotspotSound(eventButton);
  DataManager::Instance()->SaveFlagStatus(kTalked, LogicStatus::Clear);
  UpdateScreen();
}

void Ombrey_07_01_01_Manager::UseCoin(EventButton* eventButton) {
  ItemManager* items = ItemManager::Instance();
  const ItemTypes selected = items->GetSelectedItem();
  if (std::find(std::begin(kWickPennies), std::end(kWickPennies), selected) ==
      std::end(kWickPennies)) {
    return;
  }
  // The removal has to come before TollPaid, which counts used pennies: with Item011 and Item013
  // already given, Item012 must count at once for the animation to start.
  items->RemoveItem(selected);
  PlayHotspotSound(eventButton);
  if (TollPaid()) {
    StartAnimation(EscapeGameUtils::CreateAnimeParam(animeSprite));
  } else {
    UpdateScreen();
  }
}

void Ombrey_07_01_01_Manager::UpdateScreen() {
  const DataManager* data = DataManager::Instance();
  const bool talked = data->IsClearFlag(kTalked);
  const bool all = TollPaid();
  ShowSprite(all ? afterSprite : beforeSprite);
  SetShown(talkButton, !talked);
  SetShown(coinButton, talked && !all);
  SetShown(balloonCoin1, talked && !data->UsedItem(kWickPennies[0]));
  SetShown(balloonCoin2, talked && !data->UsedItem(kWickPennies[1]));
  SetShown(balloonCoin3, talked && !data->UsedItem(kWickPennies[2]));
  // This depends on the pennies alone, not on the talk flag, so it agrees with the other views
  // that ask TollPaid.
  SetShown(zoomBridge, all);
}

BaseRoomManager::ScriptItems Ombrey_07_01_01_Manager::ItemsInScript() const {
  // The first list holds what the script gives, here nothing, and the second what it takes.
  return {{}, {std::begin(kWickPennies), std::end(kWickPennies)}};
}

}  // namespace escape
