// The item dialog of stage Tarnwell: cutting, fitting, lighting and unfolding items in the zoom.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/routine.h"
#include "game/items/item_dialog.h"
#include "game/rooms/parameters.h"

namespace escape {

// Each hotspot shows exactly while the dialog shows its item; its button calls the combination.
// A combination is saved by ItemManager before any animation starts, so leaving during the
// animation loses nothing. Afterwards the dialog stays open on the new item.
//
//   CutEnvelop   (Item001 shown, Item002 selected)  "sickle"  -Item001 -Item002 +Item003  animated
//   UseSpring    (Item011 shown, Item010 selected)  "switch"  -Item010 -Item011 +Item012  animated
//   FireMatch    (Item018 shown)                    "fire"    -Item018 +Item019           animated
//   OpenLadder   (Item014 shown)                    "put"     -Item014 +Item031           at once
class TarnwellItemDialog : public ItemDialog {
 public:
  static constexpr std::string_view kTypeName = "TarnwellItemDialog";

  template <class Self, class B>
  static void Describe(B& t) {
    ItemDialog::Describe<Self>(t);
    t.Field("scissorsButton", &Self::scissorsButton);
    t.Field("springButton", &Self::springButton);
    t.Field("matchButton", &Self::matchButton);
    t.Field("ladderButton", &Self::ladderButton);
    t.Field("cutAnimeList", &Self::cutAnimeList);
    t.Field("openBoxAnimeList", &Self::openBoxAnimeList);
    t.Field("fireMatchAnimeList", &Self::fireMatchAnimeList);
    t.Tap("CutEnvelop", &Self::CutEnvelop);
    t.Tap("UseSpring", &Self::UseSpring);
    t.Tap("FireMatch", &Self::FireMatch);
    t.Tap("OpenLadder", &Self::OpenLadder);
  }

  engine::Link<engine::GameObject> scissorsButton;  // shown with Item001
  engine::Link<engine::GameObject> springButton;    // shown with Item011
  engine::Link<engine::GameObject> matchButton;     // shown with Item018
  engine::Link<engine::GameObject> ladderButton;    // shown with Item014
  AnimeParameterList cutAnimeList;
  AnimeParameterList openBoxAnimeList;
  AnimeParameterList fireMatchAnimeList;

  void UpdateScreen() override;
  std::vector<ItemCombination> Combinations() const override;
  void CutEnvelop();
  void UseSpring();
  void FireMatch();
  void OpenLadder();
  // The frames on the dialog's picture with the controls locked, then the dialog put back into
  // its open state on the new item, then a redraw.
  engine::Routine animeItem(AnimeParameterList list);

 private:
  void Animate(const AnimeParameterList& list);
};

}  // namespace escape
