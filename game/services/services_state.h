// The services' keys of the automation state line: what the ads and consent sandboxes recorded.
#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace escape {

// Adds, when the engine runs the sandboxes:
//   "ads": {"initialized": bool, "showing": "interstitial" | "rewarded" | null,
//           "requests": [{"format": "banner", "unit": "...", "npa": "1" | null,
//                         "outcome": "loaded" | "" | ...}, ...],
//           "npa": ["1" | null, ...]  (the "npa" extra of every request, oldest first),
//           "partnerConsent": [bool | null, bool | null]  (what each partner was told last),
//           "waiting": {"interstitial": N, "reward": N}  (handlers in the ad manager's lists)}
//   "consent": {"rulesApply": bool, "state": "Unknown" | "No" | "Yes", "showing": bool,
//               "toggles": [bool, ...]  (the dialog on screen, by section; empty when none)}
// and the open services dialogs ("donate", "promo") to "dialogs".
void AddServicesState(engine::Engine& engine, nlohmann::json& state);
// Its parts, in the order it runs them: "ads", "consent", and the services' "dialogs".
void AddAdsState(engine::Engine& engine, nlohmann::json& state);
void AddConsentState(engine::Engine& engine, nlohmann::json& state);
void AddServicesDialogs(engine::Engine& engine, nlohmann::json& state);

}  // namespace escape
