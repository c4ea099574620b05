// Outbound links, the cross-promotion button and dialog, and the app-open analytics event.
#include <chrono>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/services/analytics_manager.h"
#include "game/services/confirm_dialog_manager.h"
#include "game/services/hide_webgl.h"
#include "game/services/link_buttons.h"
#include "game/services/store_pages.h"
#include "tests/unit/services/services_fixture.h"

namespace {

using escape::OpenURLButton;
using escape::SystemLanguage;
using testing_support::ServicesStage;

// Exercises the link buttons, the cross-promotion, the web-only component and the analytics start
// on a ServicesStage, whose services record what would have left the device. A test adds a
// component to a bare object or loads a small scene, calls the click handler directly, and then
// reads the opened addresses, played sounds or logged events. The profile built here carries the
// language and platform that decide which page a link opens. Each stage has its own engine, but
// the log is shared, so the test that reads it clears it first.
engine::DeviceProfile Device(std::string language, engine::PlatformKind platform) {
  engine::DeviceProfile profile;
  profile.systemLanguage = std::move(language);
  profile.platform = platform;
  return profile;
}

// The component belongs to an object inside the stage's engine, so the reference must not be used
// after the stage is gone.
template <class T>
T& Add(ServicesStage& fx, const std::string& name = "Button") {
  return *fx.engine->CreateObject(name)->AddComponent<T>();
}

// --- OpenURLButton ---------------------------------------------------------------------------

struct UrlCase {
  // Becomes the last part of the test's name, so it must be unique in the list and use only
  // letters, digits and underscores, as GoogleTest requires.
  const char* name;
  std::string systemLanguage;
  engine::PlatformKind platform;
  OpenURLButton::URLList urlList;
  // Position in urlList to use when no entry matches the language. It is signed and may lie
  // outside the list, in which case nothing opens.
  int defaultIndex;
  // The addresses expected, in order; an empty list means that the click must not open a page.
  std::vector<std::string> opened;
};

// Both addresses end in the same page name and differ in the platform part, so "ja" gives
// .../android/ja and .../ios/ja and a result shows which platform was picked.
OpenURLButton::URLData Entry(SystemLanguage language, std::string page) {
  return {language, "https://example.com/android/" + page, "https://example.com/ios/" + page};
}

// The order matters to the cases below: a default index of 0 means the Japanese page, 1 the
// English one, and 2 is the first position past the end.
const OpenURLButton::URLList kJapaneseAndEnglish = {Entry(SystemLanguage::Japanese, "ja"),
                                                    Entry(SystemLanguage::English, "en")};

class OpenUrlTest : public ::testing::TestWithParam<UrlCase> {};

// The list and the default are set after the component was added, so the choice has to be made at
// the click and not when the component is created.
TEST_P(OpenUrlTest, OpensThePageOfTheDeviceLanguageOrTheFallback) {
  const UrlCase& c = GetParam();
  ServicesStage fx(Device(c.systemLanguage, c.platform));
  auto& button = Add<OpenURLButton>(fx);
  button.urlList = c.urlList;
  button.defaultIndex = c.defaultIndex;
  button.OnClicked();
  EXPECT_EQ(fx.Sdk().urls->Opened(), c.opened);
  // The click sound is expected in every case, including those where no page opens.
  EXPECT_EQ(fx.Audio().Played(), std::vector<std::string>{"button"});
}

constexpr auto kAndroid = engine::PlatformKind::Android;

// Where a language matches, the default points at a different entry, so the two rules cannot be
// confused: "Japanese" has default 1, the English page, yet must open "ja". With two English
// entries and default 1, the first must still win. French and Klingon have no entry and take the
// default, which opens nothing at 2, at -1, or at 0 in an empty list.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenUrlTest,
    ::testing::Values(
        UrlCase{"Matching",
                "Japanese",
                kAndroid,
                kJapaneseAndEnglish,
                1,
                {"https://example.com/android/ja"}},
        UrlCase{"FrenchFallsBackToTheDefault",
                "French",
                kAndroid,
                kJapaneseAndEnglish,
                1,
                {"https://example.com/android/en"}},
        UrlCase{"AnUnlistedLanguageFallsBack",
                "Klingon",
                kAndroid,
                kJapaneseAndEnglish,
                0,
                {"https://example.com/android/ja"}},
        UrlCase{"TheEarlierEntryWins",
                "English",
                kAndroid,
                {Entry(SystemLanguage::English, "first"), Entry(SystemLanguage::English, "second")},
                1,
                {"https://example.com/android/first"}},
        UrlCase{"IosOpensTheIosPage",
                "English",
                engine::PlatformKind::IOS,
                kJapaneseAndEnglish,
                0,
                {"https://example.com/ios/en"}},
        UrlCase{"ADefaultPastTheEndOpensNothing", "French", kAndroid, kJapaneseAndEnglish, 2, {}},
        UrlCase{"ANegativeDefaultOpensNothing", "French", kAndroid, kJapaneseAndEnglish, -1, {}},
        UrlCase{"AnEmptyListOpensNothing", "English", kAndroid, {}, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- OtherAppButton --------------------------------------------------------------------------

TEST(OtherAppButtonTest, OpensTheMakersPageOfThePlatformWithoutASound) {
  // A stage made without a profile behaves as an Android device, so the Android page is expected.
  // Silence is part of the check, since OpenURLButton does play a sound.
  ServicesStage android;
  Add<escape::OtherAppButton>(android).OnClicked();
  EXPECT_EQ(android.Sdk().urls->Opened(),
            std::vector<std::string>{std::string(escape::kDeveloperPageAndroid)});
  EXPECT_TRUE(android.Audio().Played().empty());

  ServicesStage ios(Device("English", engine::PlatformKind::IOS));
  Add<escape::OtherAppButton>(ios).OnClicked();
  EXPECT_EQ(ios.Sdk().urls->Opened(),
            std::vector<std::string>{std::string(escape::kDeveloperPageIos)});
}

TEST(OtherAppButtonTest, AnEmptyAddressDoesNothing) {
  ServicesStage fx;
  auto& button = Add<escape::OtherAppButton>(fx);
  button.androidURL.clear();
  button.OnClicked();
  EXPECT_TRUE(fx.Sdk().urls->Opened().empty());
  // An empty refusal list shows that the button stopped by itself and did not hand an empty
  // address to the opener to be turned down.
  EXPECT_TRUE(fx.Sdk().urls->Refused().empty());
}

// --- the cross-promotion ---------------------------------------------------------------------

constexpr const char* kPromoScene = R"({"objects": [
  {"name": "Promo", "components": [
    {"type": "Image"}, {"type": "AdsButton", "confirmDialogManager": "Confirm", "icon": ".",
                        "icons": ["promo_a", "promo_b", "promo_c"]}]},
  {"name": "Confirm", "active": false, "components": [{"type": "ConfirmDialogManager"}]}]})";

// Every seed gets a new stage, because the icon is drawn anew for each loaded scene. The Confirm
// object is inactive in the scene, so finding it active afterwards is the effect of the click.
TEST(AdsButtonTest, ShowsOneOfItsIconsDrawnFromTheRandomSourceAndOpensTheConfirmation) {
  std::set<std::string> seen;
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    ServicesStage fx;
    // Seeding comes before the scene is loaded and its first frame runs, so that the icon is drawn
    // from the seeded source.
    fx.engine->Seed(seed);
    ASSERT_TRUE(fx.Install(kPromoScene));
    fx.Frames(1);
    const std::string shown = fx.Find("Promo")->GetComponent<engine::Image>()->sprite.name;
    EXPECT_TRUE(shown == "promo_a" || shown == "promo_b" || shown == "promo_c") << shown;
    seen.insert(shown);

    fx.Find("Promo")->GetComponent<escape::AdsButton>()->ClickAdsButton();
    EXPECT_TRUE(fx.Find("Confirm")->ActiveSelf());
  }
  // Asks for at least two different icons and leaves open which seed gives which. With even draws,
  // eight equal picks out of three icons would have a chance of 3 × (1/3)^8, or 1 in 2187, and
  // fixed seeds make the outcome repeatable.
  EXPECT_GT(seen.size(), 1u) << "the pick follows the seed";
}

TEST(AdsButtonTest, WithOneIconAlwaysShowsIt) {
  ServicesStage fx;
  std::string scene = kPromoScene;
  // 31 is the length of the text being replaced: three quoted names of 9 characters and two
  // separators of 2. If the icon list in the scene changes, this number and the search text must
  // change with it; a search that finds nothing makes replace throw std::out_of_range.
  scene.replace(scene.find(R"("promo_a", "promo_b", "promo_c")"), 31, R"("promo_only")");
  ASSERT_TRUE(fx.Install(scene));
  fx.Frames(1);
  EXPECT_EQ(fx.Find("Promo")->GetComponent<engine::Image>()->sprite.name, "promo_only");
}

TEST(ConfirmDialogTest, EveryTypeShowsTheSameDialogAndConfirmOpensTheDevelopersPage) {
  // The numbers include a negative one and a large one, since the type has no influence: each
  // opens the same dialog and leads to the same page. A new stage per type means the dialog starts
  // hidden and the list of opened addresses starts empty.
  for (int type : {0, 1, 7, -3}) {
    ServicesStage fx;
    ASSERT_TRUE(fx.Install(kPromoScene));
    auto* dialog = fx.Find("Confirm")->GetComponent<escape::ConfirmDialogManager>();
    dialog->ShowDialog(type);
    EXPECT_TRUE(fx.Find("Confirm")->ActiveSelf()) << type;
    dialog->OpenGameURL();
    EXPECT_EQ(fx.Sdk().urls->Opened(),
              std::vector<std::string>{std::string(escape::kDeveloperPageAndroid)});
  }
}

TEST(HideWebGLTest, ChangesNothingOnAPhone) {
  ServicesStage fx;
  ASSERT_TRUE(
      fx.Install(R"({"objects": [{"name": "Web", "components": [{"type": "HideWebGL"}]}]})"));
  // The frames give the component the chance to start and act before the object is checked.
  fx.Frames(2);
  EXPECT_TRUE(fx.Find("Web")->ActiveSelf());
}

// --- analytics -------------------------------------------------------------------------------

engine::services::SandboxSettings Dependencies(engine::services::DependencyStatus status) {
  engine::services::SandboxSettings settings;
  settings.analytics.dependencyStatus = status;
  return settings;
}

TEST(AnalyticsManagerTest, LogsOneAppOpenEventOnceTheDependenciesAreAvailable) {
  ServicesStage fx({}, Dependencies(engine::services::DependencyStatus::Available));
  Add<escape::AnalyticsManager>(fx, "Analytics");
  // Analytics work may still be going on when Add returns, so events are read only once the
  // service is idle. The ten seconds are an upper limit; reaching it ends the test here instead of
  // reporting a missing event.
  ASSERT_TRUE(fx.Sdk().analytics->WaitIdle(std::chrono::seconds(10)));
  const auto events = fx.Sdk().analytics->Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["event"], "app_open");
}

TEST(AnalyticsManagerTest, UnavailableDependenciesOnlyWriteAnErrorLine) {
  // Cleared before the stage exists, so a matching line left by an earlier test cannot satisfy the
  // check, and one written during start-up is kept.
  engine::Log::Clear();
  ServicesStage fx({}, Dependencies(engine::services::DependencyStatus::UnavailableMissing));
  Add<escape::AnalyticsManager>(fx, "Analytics");
  ASSERT_TRUE(fx.Sdk().analytics->WaitIdle(std::chrono::seconds(10)));
  EXPECT_TRUE(fx.Sdk().analytics->Events().empty());
  EXPECT_TRUE(
      engine::Log::Contains("Could not resolve all analytics dependencies: UnavailableMissing"));
}

}  // namespace
