// The maker's store listings: the application's identifier and the maker's pages of apps.
#pragma once

#include <string>
#include <string_view>

namespace escape {

// The application's package name, as the Android store knows it.
inline constexpr std::string_view kApplicationId = "com.lanternroom.escape";

// The maker's developer page in the Android app store and its page in the iOS app store.
inline constexpr std::string_view kDeveloperPageAndroid =
    "https://play.google.com/store/apps/developer?id=Lantern+Room+Games";
inline constexpr std::string_view kDeveloperPageIos =
    "https://apps.apple.com/developer/lantern-room-games/id0000000000";

// The store application's own link to this game's details page, where it can be reviewed.
inline std::string StoreDetailsPage() {
  return "market://details?id=" + std::string(kApplicationId);
}

}  // namespace escape
