// The options dialog's consent part: the ads-settings button that asks the consent question again.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/routine.h"

namespace escape {

// On the options dialog. Before its first frame `adsSettingsButton` is shown exactly when the
// consent rules apply. The button's tap (ClickAdsSettings) shows the consent dialog whatever the
// stored answer, waits for it, then requests every ad again so they carry the new answer.
class OptionDialog : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "OptionDialog";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("adsSettingsButton", &Self::adsSettingsButton);
    t.Tap("ClickAdsSettings", &Self::ClickAdsSettings);
  }

  engine::Link<engine::GameObject> adsSettingsButton;

  void ClickAdsSettings();
  engine::Routine ShowGDPRConsentDialogAndWait();

 protected:
  void Start() override;
};

}  // namespace escape
