// The item dialog of stage Ombrey: unfolding the ladder in the zoom.
#include "game/stages/ombrey/ombrey_item_dialog.h"

#include "game/items/item_combination.h"
#include "game/shell/game_manager.h"

namespace escape {
namespace {
const ItemCombination kLadder{ItemTypes::None, "put", {ItemTypes::Item022}, ItemTypes::Item023};
}  // namespace

std::vector<ItemCombination> OmbreyItemDialog::Combinations() const { return {kLadder}; }

void OmbreyItemDialog::UpdateScreen() {
  ItemDialog::UpdateScreen();
  if (engine::GameObject* ladder = ladderButton.Get())
    ladder->SetActive(ItemType == ItemTypes::Item022);
}

void OmbreyItemDialog::OpenLadder() {
  if (ApplyItemCombination(*this, kLadder)) {
    UpdateScreen();
  }
}

engine::Routine OmbreyItemDialog::animeItem(AnimeParameterList list) {
  // Built outside the co_await: GCC 12 may destroy temporaries of a co_await expression twice.
  engine::Routine anime = GameManager::Instance()->DoAnime(itemImage, std::move(list));
  co_await std::move(anime);
  GameManager::Instance()->ShowItemDialog(ItemType);
  UpdateScreen();
}

}  // namespace escape
