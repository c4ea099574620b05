// The item dialog of stage Tarnwell: cutting, fitting, lighting and unfolding items in the zoom.
#include "game/stages/tarnwell/tarnwell_item_dialog.h"

#include "game/items/item_combination.h"
#include "game/shell/game_manager.h"

namespace escape {

namespace {

const ItemCombination kCut{
    ItemTypes::Item002, "sickle", {ItemTypes::Item001, ItemTypes::Item002}, ItemTypes::Item003};
const ItemCombination kSpring{
    ItemTypes::Item010, "switch", {ItemTypes::Item010, ItemTypes::Item011}, ItemTypes::Item012};
const ItemCombination kMatch{ItemTypes::None, "fire", {ItemTypes::Item018}, ItemTypes::Item019};
const ItemCombination kLadder{ItemTypes::None, "put", {ItemTypes::Item014}, ItemTypes::Item031};

void ShowFor(const engine::Link<engine::GameObject>& hotspot, bool shown) {
  if (engine::GameObject* object = hotspot.Get()) object->SetActive(shown);
}
}  // namespace

void TarnwellItemDialog::UpdateScreen() {
  ItemDialog::UpdateScreen();
  ShowFor(scissorsButton, ItemType == ItemTypes::Item001);
  ShowFor(springButton, ItemType == ItemTypes::Item011);
  ShowFor(matchButton, ItemType == ItemTypes::Item018);
  ShowFor(ladderButton, ItemType == ItemTypes::Item014);
}

std::vector<ItemCombination> TarnwellItemDialog::Combinations() const {
  return {kCut, kSpring, kMatch, kLadder};
}

void TarnwellItemDialog::CutEnvelop() {
  if (ApplyItemCombination(*this, kCut)) {
    Animate(cutAnimeList);
  }
}

void TarnwellItemDialog::UseSpring() {
  if (ApplyItemCombination(*this, kSpring)) {
    Animate(openBoxAnimeList);
  }
}

void TarnwellItemDialog::FireMatch() {
  if (ApplyItemCombination(*this, kMatch)) {
    Animate(fireMatchAnimeList);
  }
}

void TarnwellItemDialog::OpenLadder() {
  if (ApplyItemCombination(*this, kLadder)) {
    UpdateScreen();
  }
}

void TarnwellItemDialog::Animate(const AnimeParameterList& list) { StartRoutine(animeItem(list)); }

engine::Routine TarnwellItemDialog::animeItem(AnimeParameterList list) {
  // Built outside the co_await: GCC 12 may destroy temporaries of a co_await expression twice.
  engine::Routine anime = GameManager::Instance()->DoAnime(itemImage, std::move(list));
  co_await std::move(anime);
  // DoAnime's end showed every control again; put the dialog back as it stands when open.
  GameManager::Instance()->ShowItemDialog(ItemType);
  UpdateScreen();
}

}  // namespace escape
