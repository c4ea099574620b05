// The game's own cross-promotion button: a random icon that opens the confirmation dialog.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/ui/image.h"

namespace escape {

class ConfirmDialogManager;

// Unrelated to the ads SDK. Before the first frame `icon` shows one of `icons`, drawn uniformly
// from the engine's random source; ClickAdsButton opens `confirmDialogManager`'s dialog.
class AdsButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "AdsButton";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("confirmDialogManager", &Self::confirmDialogManager);
    t.Field("icons", &Self::icons);
    t.Field("icon", &Self::icon);
    t.Tap("ClickAdsButton", &Self::ClickAdsButton);
  }

  engine::Link<ConfirmDialogManager> confirmDialogManager;
  std::vector<engine::SpriteRef> icons;  // at least one
  engine::Link<engine::Image> icon;

  void ClickAdsButton();

 protected:
  void Start() override;
};

}  // namespace escape
