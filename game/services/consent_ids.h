// The consent question the ads depend on: its identifier and what the dialog says.
#pragma once

#include <array>
#include <string_view>

namespace escape {

// The identifier the consent package stores the answer under; every ad request reads it.
inline constexpr std::string_view kConsentId = "GDPR_CONSENT";

inline constexpr std::string_view kConsentTitle = "Ads Personalization";
inline constexpr std::string_view kConsentText =
    "When enabled, you'll see ads that are more relevant to you. Otherwise, you will still "
    "receive ads, but they will no longer be tailored toward you.";

// The privacy policies the dialog links to, in this order: the ads SDK's vendor, the first and
// the second mediation partner network, the maker's policy for its games. The sandbox SDK and
// its partners have no pages of their own; these stand in until real ones are chosen.
inline constexpr std::array<std::string_view, 4> kPrivacyPolicies = {
    "https://example.com/ads-sdk/privacy",
    "https://example.com/partner-one/privacy",
    "https://example.com/partner-two/privacy",
    "https://example.com/games/privacy",
};

}  // namespace escape
