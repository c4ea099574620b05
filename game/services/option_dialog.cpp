// The options dialog's consent part.
#include "game/services/option_dialog.h"

#include "engine/core/engine.h"
#include "engine/services/consent.h"
#include "game/services/ad_manager.h"
#include "game/services/escape_game_utils_consent.h"

namespace escape {

// Shows the ads settings button only when a consent service exists and its rules apply. A tap
// starts a routine that waits for the consent dialog, then requests every format again so new
// requests carry the stored answer.
void OptionDialog::Start() {
  const auto* consent = engine().System<engine::services::ConsentService>();
  if (engine::GameObject* button = adsSettingsButton.Get()) {
    button->SetActive(consent && consent->RulesApply());
  }
}

void OptionDialog::ClickAdsSettings() { StartRoutine(ShowGDPRConsentDialogAndWait()); }

engine::Routine OptionDialog::ShowGDPRConsentDialogAndWait() {
  co_await EscapeGameUtils::ShowGDPRConsentDialogAndWait();
  AdManager::Instance()->RequestAllAds();
}

}  // namespace escape
