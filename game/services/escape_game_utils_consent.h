// EscapeGameUtils' consent dialog, the one place the ads-personalisation question is built.
#pragma once

#include "engine/core/routine.h"

namespace escape {

// The rooms' frame-animation helpers (CreateAnimeParam) belong to the same class; when both
// halves meet, this declaration joins theirs and this header includes it.
class EscapeGameUtils {
 public:
  EscapeGameUtils() = delete;

  // Shows the consent dialog: one section "GDPR_CONSENT" titled "Ads Personalization" with its
  // toggle on, and the four privacy-policy links; ends once the player has closed it (the package
  // stores the answer). Ends at once, logging an error, when the engine has no consent package.
  // Run it with co_await from a routine of a component; it belongs to that component.
  static engine::Routine ShowGDPRConsentDialogAndWait();
};

}  // namespace escape
