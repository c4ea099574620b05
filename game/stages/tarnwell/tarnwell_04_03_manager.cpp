// View 4-3, the automaton in the open cabinet: take his spring, give him a flower and a hat.
#include "game/stages/tarnwell/tarnwell_04_03_manager.h"

#include "game/items/item_manager.h"
#include "game/progress/data_manager.h"
#include "game/stages/tarnwell/tarnwell_pocket.h"

namespace escape {

namespace {
constexpr LogicFlags kCabinetOpen = LogicFlags::LogicFlag007;
// UseItems gives this item in code rather than through a record, so ItemsInScript has to name it
// too.
constexpr ItemTypes kBulb = ItemTypes::Item006;
using Handler = EventButton::ClickHandler;
}  // namespace

void Tarnwell_04_03_Manager::OnEnable() {
  BaseRoomManager::OnEnable();
  // Three hotspots are wired whatever the progress; UpdateScreen decides which of them can be
  // seen. An add here needs its matching removal in OnDisable.
  AddClickHandler(getParam.GetButton.Get(), Handler::Of<&Tarnwell_04_03_Manager::GetItem>(this));
  AddClickHandler(useParam1.UseButton.Get(), Handler::Of<&Tarnwell_04_03_Manager::UseItem1>(this));
  AddClickHandler(useParam2.UseButton.Get(), Handler::Of<&Tarnwell_04_03_Manager::UseItem2>(this));
}

void Tarnwell_04_03_Manager::OnDisable() {
  RemoveClickHandler(getParam.GetButton.Get(), Handler::Of<&Tarnwell_04_03_Manager::GetItem>(this));
  RemoveClickHandler(useParam1.UseButton.Get(),
                     Handler::Of<&Tarnwell_04_03_Manager::UseItem1>(this));
  RemoveClickHandler(useParam2.UseButton.Get(),
                     Handler::Of<&Tarnwell_04_03_Manager::UseItem2>(this));
}

void Tarnwell_04_03_Manager::GetItem(EventButton* eventButton) {
  ClickGetButton(getParam, eventButton);
}

void Tarnwell_04_03_Manager::UseItem1(EventButton* eventButton) {
  // Both use handlers share UseItems and differ only in the record they pass.
  UseItems(useParam1, eventButton);
}

void Tarnwell_04_03_Manager::UseItem2(EventButton* eventButton) {
  UseItems(useParam2, eventButton);
}

void Tarnwell_04_03_Manager::UseItems(const UseParameter& record, EventButton* eventButton) {
  // Returning before the sound keeps a tap with the wrong item silent and changes nothing.
  if (!UsedItem(record)) return;
  PlayHotspotSound(eventButton);
  // Either record may come last. Flower first: useParam2 is still unused, so the view just
  // redraws; the hat then finds both used and takes this branch. The use just made must already be
  // recorded for this test to work.
  if (WasItemUsed(useParam1) && WasItemUsed(useParam2)) {
    // Given before the animation, so leaving the view while it plays does not lose the item.
    ItemManager::Instance()->AddItem(kBulb);
    StartAnimation(animeList);
  } else {
    UpdateScreen();
  }
}

void Tarnwell_04_03_Manager::OnAnimeStart() {
  // The pocket is an image of its own, apart from the frames, and would otherwise keep its last
  // look during the animation. Get may return null, hence the test.
  if (engine::Image* pocket = pocketImage.Get()) SetShown(pocket->gameObject(), false);
}

void Tarnwell_04_03_Manager::UpdateScreen() {
  const DataManager* data = DataManager::Instance();
  const bool crank = data->UsedItem(ItemTypes::Item004);
  const bool pushed = data->IsClearFlag(kCabinetOpen);
  const bool springTaken = data->GotItem(getParam.ItemType);
  const bool flower = WasItemUsed(useParam1);
  const bool hat = WasItemUsed(useParam2);
  // The flower alone has no picture here. With the cabinet open and only the flower given,
  // after2Sprite shows and the flower is passed on to ShowPocket below.
  if (flower && hat) {
    ShowSprite(after4Sprite);
  } else if (hat) {
    ShowSprite(after3Sprite);
  } else if (pushed) {
    ShowSprite(after2Sprite);
  } else {
    ShowSprite(crank ? after1Sprite : beforeSprite);
  }
  SetShown(getParam.GetButton, !springTaken);
  // The flower can go in only after the spring is taken, while the hat waits for neither.
  SetShown(useParam1.UseButton, springTaken && !flower);
  SetShown(useParam2.UseButton, !hat);
  // The last four arguments are all bool, so the compiler would not notice two of them swapped.
  ShowPocket(pocketImage, {noWithoutHatSprite, flowerWithoutHatSprite, springWithHatSprite}, pushed,
             springTaken, flower, hat);
}

BaseRoomManager::ScriptItems Tarnwell_04_03_Manager::ItemsInScript() const { return {{kBulb}, {}}; }

}  // namespace escape
