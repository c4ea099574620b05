// The item dialog of stage Ombrey: unfolding the ladder in the zoom.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/routine.h"
#include "game/items/item_dialog.h"
#include "game/rooms/parameters.h"

namespace escape {

// ladderButton shows exactly while the dialog shows Item022.
//   OpenLadder   (Item022 shown)   "put"   -Item022 +Item023   at once
class OmbreyItemDialog : public ItemDialog {
 public:
  static constexpr std::string_view kTypeName = "OmbreyItemDialog";

  template <class Self, class B>
  static void Describe(B& t) {
    ItemDialog::Describe<Self>(t);
    t.Field("ladderButton", &Self::ladderButton);
    t.Tap("OpenLadder", &Self::OpenLadder);
  }

  engine::Link<engine::GameObject> ladderButton;

  void UpdateScreen() override;
  std::vector<ItemCombination> Combinations() const override;
  void OpenLadder();
  // As TarnwellItemDialog::animeItem; no combination of this stage animates yet.
  engine::Routine animeItem(AnimeParameterList list);
};

}  // namespace escape
