// What a phone would tell the game about itself; set by the app from the command line.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

enum class PlatformKind { Android, IOS };

struct DeviceProfile {
  PlatformKind platform = PlatformKind::Android;
  std::string systemLanguage = "English";  // the device's language name, e.g. "Japanese"
  bool consentRulesApply = false;
  std::string adsMode = "fill";   // fill | nofill | fail
  std::string storeMode = "ok";   // ok | fail
  std::filesystem::path saveDir;  // where save files live
  std::filesystem::path contentDir;
  bool headless = true;
};

}  // namespace engine
