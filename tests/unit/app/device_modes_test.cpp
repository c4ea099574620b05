// The device profile's modes on the command line: parsed once into their enumerations, and a
// value the table does not list refused with the option's own message.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/options.h"
#include "engine/core/device_profile.h"

namespace {

using engine::AdsMode;
using engine::ConsentRules;
using engine::DeviceProfile;
using engine::PlatformKind;
using engine::StoreMode;

// Feeds option lists straight to the parser and looks at the device profile that results. Parse is
// the path for valid input: it records a failure with the parser's own error text and returns the
// options. The refused values go to ParseOptions directly, through a parameterized test that
// compares the error string exactly.
escape::AppOptions Parse(std::vector<std::string> args) {
  std::string error;
  auto options = escape::ParseOptions(args, &error);
  EXPECT_TRUE(options) << error;
  // EXPECT_TRUE does not stop the test, so an empty result must not be dereferenced here; default
  // options let the caller carry on.
  return options ? *options : escape::AppOptions{};
}

TEST(DeviceModes, TheDefaultsAreAnAndroidPhoneWithoutRulesWhereAdsFillAndTheStoreStarts) {
  const DeviceProfile profile = Parse({}).profile;
  EXPECT_EQ(profile.platform, PlatformKind::Android);
  EXPECT_EQ(profile.consentRules, ConsentRules::None);
  EXPECT_EQ(profile.ads, AdsMode::Fill);
  EXPECT_EQ(profile.store, StoreMode::Ok);
}

// android, none, fill and ok are also the defaults, so it is the remaining values that show the
// option changing the profile.
TEST(DeviceModes, EveryNameGivesItsMode) {
  EXPECT_EQ(Parse({"--platform", "ios"}).profile.platform, PlatformKind::IOS);
  EXPECT_EQ(Parse({"--platform", "android"}).profile.platform, PlatformKind::Android);
  EXPECT_EQ(Parse({"--consent-rules", "apply"}).profile.consentRules, ConsentRules::Apply);
  EXPECT_EQ(Parse({"--consent-rules", "none"}).profile.consentRules, ConsentRules::None);
  EXPECT_EQ(Parse({"--ads", "fill"}).profile.ads, AdsMode::Fill);
  EXPECT_EQ(Parse({"--ads", "nofill"}).profile.ads, AdsMode::NoFill);
  EXPECT_EQ(Parse({"--ads", "fail"}).profile.ads, AdsMode::Fail);
  EXPECT_EQ(Parse({"--store", "ok"}).profile.store, StoreMode::Ok);
  EXPECT_EQ(Parse({"--store", "fail"}).profile.store, StoreMode::Fail);
}

struct Refused {
  const char* option;
  const char* value;
  const char* message;
};

class DeviceModeRefused : public ::testing::TestWithParam<Refused> {};

TEST_P(DeviceModeRefused, AnUnlistedValueIsRefusedWithTheOptionsMessage) {
  std::string error;
  EXPECT_FALSE(escape::ParseOptions({GetParam().option, GetParam().value}, &error));
  EXPECT_EQ(error, GetParam().message);
}

// "Apply" and "okay" are near misses: names match with their exact case and as a whole, not by
// prefix.
INSTANTIATE_TEST_SUITE_P(
    Options, DeviceModeRefused,
    ::testing::Values(Refused{"--platform", "windows", "--platform takes android or ios"},
                      Refused{"--consent-rules", "Apply", "--consent-rules takes apply or none"},
                      Refused{"--ads", "", "--ads takes fill, nofill or fail"},
                      Refused{"--store", "okay", "--store takes ok or fail"}),
    [](const ::testing::TestParamInfo<Refused>& info) {
      // Skips the two leading dashes; inner ones are erased because GoogleTest names allow no
      // dash. "--consent-rules" becomes "consentrules".
      std::string name = info.param.option + 2;
      std::erase(name, '-');
      return name;
    });

}  // namespace
