// What a phone would tell the game about itself; set by the app from the command line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class PlatformKind { Android, IOS };
enum class ConsentRules { None, Apply };    // whether the consent rules apply to this device
enum class AdsMode { Fill, NoFill, Fail };  // every ad load fills, finds no ad, or fails
enum class StoreMode { Ok, Fail };          // the store starts, or its start-up fails

struct DeviceProfile {
  PlatformKind platform = PlatformKind::Android;
  std::string systemLanguage = "English";  // the device's language name, e.g. "Japanese"
  ConsentRules consentRules = ConsentRules::None;
  AdsMode ads = AdsMode::Fill;
  StoreMode store = StoreMode::Ok;
  std::filesystem::path saveDir;  // where save files live
  std::filesystem::path contentDir;
  bool headless = true;
};

// The names of each mode on the command line: parsed once, into the profile.
template <class Mode>
struct ModeName {
  std::string_view name;
  Mode mode;
};
inline constexpr ModeName<PlatformKind> kPlatformNames[] = {{"android", PlatformKind::Android},
                                                            {"ios", PlatformKind::IOS}};
inline constexpr ModeName<ConsentRules> kConsentRulesNames[] = {{"apply", ConsentRules::Apply},
                                                                {"none", ConsentRules::None}};
inline constexpr ModeName<AdsMode> kAdsModeNames[] = {
    {"fill", AdsMode::Fill}, {"nofill", AdsMode::NoFill}, {"fail", AdsMode::Fail}};
inline constexpr ModeName<StoreMode> kStoreModeNames[] = {{"ok", StoreMode::Ok},
                                                          {"fail", StoreMode::Fail}};

// The mode a name stands for; nothing for a name the table does not list.
template <class Mode, size_t N>
std::optional<Mode> ParseMode(const ModeName<Mode> (&names)[N], std::string_view text) {
  for (const auto& entry : names) {
    if (entry.name == text) return entry.mode;
  }
  return std::nullopt;
}

}  // namespace engine
