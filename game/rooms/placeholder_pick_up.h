// Placeholder pick-up for the shell's stand-in views: a hotspot that puts one item into the bar.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/progress/progress_enums.h"

namespace escape {

// On the hotspot object itself (with its Image and a Button bound to OnClicked). While its view
// is active the hotspot shows exactly when the item was never picked up. Stands in until the
// stage rooms use the real pick-up behaviours.
class PlaceholderPickUp : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "PlaceholderPickUp";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("item", &Self::item).Required();
    t.Field("clickSound", &Self::clickSound);
    t.Tap("OnClicked", &Self::OnClicked);
  }

  ItemTypes item = ItemTypes::None;
  std::string clickSound = "item";

  // Adds the item and hides the hotspot.
  void OnClicked();

 protected:
  void OnEnable() override;

 private:
  void Show(bool shown);
};

}  // namespace escape
