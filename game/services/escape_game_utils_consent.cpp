// EscapeGameUtils' consent dialog.
#include "game/services/escape_game_utils_consent.h"

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/consent.h"
#include "game/services/consent_ids.h"

namespace escape {

// Asks the consent question as a routine the caller awaits: it builds a dialog with one toggle and
// the policy links, shows it, and resumes once the session has closed. It hands back no answer;
// code that needs one reads the consent service's state under kConsentId.
engine::Routine EscapeGameUtils::ShowGDPRConsentDialogAndWait() {
  engine::Engine* engine = engine::Engine::Current();
  auto* consent = engine ? engine->System<engine::services::ConsentService>() : nullptr;
  if (!consent) {
    engine::Log::Error("No consent dialog package: the consent question cannot be asked");
    // Ends normally, so an awaiting caller simply continues; OptionDialog, for instance, goes on
    // to RequestAllAds.
    co_return;
  }
  engine::services::ConsentDialog dialog;
  dialog.AddSectionWithToggle(std::string(kConsentId), std::string(kConsentTitle),
                              std::string(kConsentText), true);
  dialog.AddPrivacyPolicies(
      std::vector<std::string>(kPrivacyPolicies.begin(), kPrivacyPolicies.end()));
  std::shared_ptr<const engine::services::ConsentSession> session =
      consent->Show(std::move(dialog));
  // The session stays in this frame; the condition only borrows it (see engine/core/routine.h).
  const engine::services::ConsentSession* asked = session.get();
  co_await engine::WaitUntil{[asked] { return asked->Closed(); }};
}

}  // namespace escape
