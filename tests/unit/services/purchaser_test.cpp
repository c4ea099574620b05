// Donations: the store's start-up once per run, prices, every purchase path and its log line.
#include "game/services/purchaser.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/unit/services/services_fixture.h"

namespace {

using engine::Log;
using testing_support::ServicesStage;

// The donation dialog, hidden until opened, with the three price labels.
constexpr const char* kDonateScene = R"({"objects": [
  {"name": "Donate", "active": false, "rect": {"size": [720, 1280]}, "components": [
    {"type": "Purchaser", "donateDialog": ".", "txtDonation1": "./Price1",
     "txtDonation2": "./Price2", "txtDonation3": "./Price3"}],
   "children": [
    {"name": "Price1", "components": [{"type": "TextLabel", "text": "…"}]},
    {"name": "Price2", "components": [{"type": "TextLabel", "text": "…"}]},
    {"name": "Price3", "components": [{"type": "TextLabel", "text": "…"}]}]}]})";

// Prefix for the buttons on the store's own confirmation card, which is separate from the game's
// Donate dialog. Answer appends the button, so "Buy" gives Services/Dialogs/Purchase/Card/Buy.
constexpr const char* kPurchaseCard = "Services/Dialogs/Purchase/Card/";

engine::DeviceProfile Device(engine::PlatformKind platform = engine::PlatformKind::Android,
                             std::string storeMode = "ok", std::string language = "English") {
  engine::DeviceProfile profile;
  profile.platform = platform;
  // The parsed mode is dereferenced without a check, so storeMode must be one of the names in
  // kStoreModeNames, such as "ok" or "fail".
  profile.store = *engine::ParseMode(engine::kStoreModeNames, storeMode);
  profile.systemLanguage = std::move(language);
  return profile;
}

// The engine is built in the initializer list, before a test body runs. Tests that need another
// platform, language, store mode or listing therefore derive a fixture that passes it to this
// constructor.
class PurchaserTest : public ::testing::Test {
 protected:
  explicit PurchaserTest(engine::DeviceProfile profile = Device(),
                         engine::services::SandboxSettings settings = {})
      : fx(std::move(profile), std::move(settings)) {
    // The log is shared by the tests of the process. Clearing it here drops lines of earlier tests
    // and of the stage's start, so the checks see what happened from the loading of the dialog
    // onwards.
    Log::Clear();
    LoadDialog();
  }

  // A function of its own because ASSERT_TRUE returns from the function it is in, which a
  // constructor does not allow. It is also called again in mid-test to stand for a change of
  // scene.
  void LoadDialog() { ASSERT_TRUE(fx.Install(kDonateScene, "Donate")); }
  // Opens the dialog and runs its first frame, in which the Purchaser starts, then `wait`
  // seconds (the store answers 0.3 s after it is asked).
  void Open(double wait = 0.5) {
    fx.Find("Donate")->SetActive(true);
    fx.Frames(1);
    fx.Seconds(wait);
  }
  // Looked up on each call and not cached, because LoadDialog replaces the object and a kept
  // reference would point at the old component.
  escape::Purchaser& Purchaser() { return *fx.Find("Donate")->GetComponent<escape::Purchaser>(); }
  // Reads the labels in the order donation1, donation2, donation3. They hold "…" until the
  // Purchaser writes a price.
  std::vector<std::string> Prices() {
    std::vector<std::string> out;
    for (const char* path : {"Donate/Price1", "Donate/Price2", "Donate/Price3"}) {
      out.push_back(fx.Find(path)->GetComponent<engine::TextLabel>()->text);
    }
    return out;
  }
  bool DialogOpen() { return fx.Find("Donate")->ActiveSelf(); }
  // Taps a button of the confirmation card, then lets 0.6 s pass so that the store's delayed
  // result has arrived. A failed ASSERT_TRUE leaves only this helper; the calling test goes on.
  void Answer(const std::string& button) {
    ASSERT_TRUE(fx.Tap(kPurchaseCard + button)) << button;
    fx.Seconds(0.6);
  }

  ServicesStage fx;
};

TEST_F(PurchaserTest, TheFirstOpeningStartsTheStoreAndShowsTheThreePrices) {
  // The dialog is still inactive at this point, so its Purchaser has not had its first frame and
  // has not asked the store to start.
  EXPECT_FALSE(Purchaser().IsInitialized());
  Open();
  EXPECT_EQ(fx.Sdk().store->InitializeCalls(), 1);
  EXPECT_TRUE(Log::Contains("OnInitialized: PASS"));
  EXPECT_TRUE(Purchaser().IsInitialized());
  EXPECT_EQ(Prices(), (std::vector<std::string>{"$0.99", "$2.99", "$4.99"}));
}

TEST_F(PurchaserTest, ACompletedPurchaseHidesTheDialogAndCanBeBoughtAgain) {
  Open();
  Purchaser().BuyDonate2();
  EXPECT_TRUE(Log::Contains("Purchasing product asychronously: 'donation2'"));
  Answer("Buy");
  EXPECT_TRUE(Log::Contains("ProcessPurchase: PASS. Product: 'donation2'"));
  EXPECT_FALSE(DialogOpen());

  // A tenth of a second is less than the store's start-up time, which is enough because the store
  // is already running.
  Open(0.1);
  Purchaser().BuyDonate2();
  Answer("Buy");
  // The log still holds the line of the first purchase, so Contains would pass without a second
  // one; the count has to reach 2.
  EXPECT_EQ(Log::Count("ProcessPurchase: PASS. Product: 'donation2'"), 2u);
  EXPECT_FALSE(DialogOpen());
  EXPECT_EQ(fx.Sdk().store->PendingPurchases(), 0u) << "answered complete: consumed";
}

struct FailedCase {
  // Both the button to tap and the last part of the test's name, so it has to be a valid
  // GoogleTest name as well.
  const char* button;
  const char* expectedLog;
};

class PurchaseFailedTest : public PurchaserTest,
                           public ::testing::WithParamInterface<FailedCase> {};

// The dialog closes on a processed purchase and not on a failed one, which leaves the player able
// to try again.
TEST_P(PurchaseFailedTest, IsLoggedWithTheStoreIdAndReasonAndTheDialogStaysOpen) {
  Open();
  Purchaser().BuyDonate1();
  Answer(GetParam().button);
  EXPECT_TRUE(Log::Contains(GetParam().expectedLog)) << GetParam().expectedLog;
  EXPECT_TRUE(DialogOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PurchaseFailedTest,
    ::testing::Values(
        FailedCase{
            "Cancel",
            "OnPurchaseFailed: FAIL. Product: 'donation1', PurchaseFailureReason: UserCancelled"},
        FailedCase{"Decline",
                   "OnPurchaseFailed: FAIL. Product: 'donation1', PurchaseFailureReason: "
                   "PaymentDeclined"}),
    [](const auto& info) { return std::string(info.param.button); });

// ProcessPurchase is called directly, since the store is not set up to sell this product. The id
// "donation10" begins with "donation1", so a comparison by prefix would wrongly accept it. The
// answer is Complete even so; Pending would make the store offer the purchase again at each start.
TEST_F(PurchaserTest, AnUnrecognizedProductIsLoggedAndStillAnsweredComplete) {
  Open();
  engine::services::Product other;
  other.definition.id = "donation10";
  EXPECT_EQ(Purchaser().ProcessPurchase({other}),
            engine::services::PurchaseProcessingResult::Complete);
  EXPECT_TRUE(Log::Contains("ProcessPurchase: FAIL. Unrecognized product: 'donation10'"));
  EXPECT_TRUE(DialogOpen());
}

TEST_F(PurchaserTest, TapsBeforeTheStoreHasStartedOnlyLog) {
  Open(0.0);  // the first frame: start-up asked for, not answered yet
  Purchaser().BuyDonate1();
  Purchaser().RestorePurchases();
  EXPECT_TRUE(Log::Contains("BuyProductID FAIL. Not initialized."));
  EXPECT_TRUE(Log::Contains("RestorePurchases FAIL. Not initialized."));
  // No confirmation is open, so the tap on the donation ended in the Purchaser and did not reach
  // the store.
  EXPECT_FALSE(fx.Sdk().store->Confirming());
}

TEST_F(PurchaserTest, RestoringOnAndroidIsNotSupported) {
  // The store has finished starting by now, so the refusal is about the platform and not the "Not
  // initialized" case.
  Open();
  Purchaser().RestorePurchases();
  EXPECT_TRUE(
      Log::Contains("RestorePurchases FAIL. Not supported on this platform. Current = Android"));
}

// The second LoadDialog replaces the scene but keeps the engine and its store. The new Purchaser
// must therefore show prices in its first frame, without the 0.3 s of a start-up, and a purchase
// must close the new dialog and not the one that is gone.
TEST_F(PurchaserTest, ALaterPurchaserReusesTheStartedStoreAndItsDialogIsTheOneThatCloses) {
  Open();
  LoadDialog();  // another scene of the same run
  Open(0.0);
  EXPECT_EQ(Prices(), (std::vector<std::string>{"$0.99", "$2.99", "$4.99"})) << "at once";
  // Leaves time for a second start-up to show itself before the calls are counted.
  fx.Seconds(1);
  EXPECT_EQ(fx.Sdk().store->InitializeCalls(), 1);
  Purchaser().BuyDonate3();
  Answer("Buy");
  EXPECT_TRUE(Log::Contains("ProcessPurchase: PASS. Product: 'donation3'"));
  EXPECT_FALSE(DialogOpen());
}

class PurchaserOnIosTest : public PurchaserTest {
 protected:
  PurchaserOnIosTest() : PurchaserTest(Device(engine::PlatformKind::IOS)) {}
};

TEST_F(PurchaserOnIosTest, RestoringAsksTheAppleStoreAndReportsItsAnswer) {
  Open();
  Purchaser().RestorePurchases();
  EXPECT_TRUE(Log::Contains("RestorePurchases started ..."));
  // The store answers a restore request later, so the "continuing" line is looked for after some
  // time has passed.
  fx.Seconds(1);
  EXPECT_TRUE(Log::Contains(
      "RestorePurchases continuing: True. If no further messages, no purchases available to "
      "restore."));
}

class PurchaserStoreDownTest : public PurchaserTest {
 protected:
  PurchaserStoreDownTest() : PurchaserTest(Device(engine::PlatformKind::Android, "fail")) {}
};

TEST_F(PurchaserStoreDownTest, AFailedStartIsLoggedAndTheLabelsKeepTheirText) {
  Open();
  EXPECT_TRUE(
      Log::Contains("OnInitializeFailed InitializationFailureReason:PurchasingUnavailable"));
  // "…" is the text from the scene: a failed start writes nothing to the labels.
  EXPECT_EQ(Prices(), (std::vector<std::string>(3, "…")));
  Purchaser().BuyDonate1();
  EXPECT_TRUE(Log::Contains("BuyProductID FAIL. Not initialized."));
}

class PurchaserInJapanTest : public PurchaserTest {
 protected:
  PurchaserInJapanTest() : PurchaserTest(Device(engine::PlatformKind::Android, "ok", "Japanese")) {}
};

// The store mode and platform are the defaults, so the language alone turns $0.99 into ¥120.
TEST_F(PurchaserInJapanTest, ThePricesAreTheStoresLocalisedOnes) {
  Open();
  EXPECT_EQ(Prices(), (std::vector<std::string>{"¥120", "¥370", "¥610"}));
}

// Takes donation3 out of what the store offers, while the game goes on asking for all three
// products.
engine::services::SandboxSettings WithoutDonation3() {
  engine::services::SandboxSettings settings;
  std::erase_if(settings.store.listing, [](const auto& p) { return p.id == "donation3"; });
  return settings;
}

class PurchaserMissingProductTest : public PurchaserTest {
 protected:
  PurchaserMissingProductTest() : PurchaserTest(Device(), WithoutDonation3()) {}
};

// The store still starts, since the other two products are listed. The third label is then
// overwritten with an empty price, unlike after a failed start, where it keeps its "…".
TEST_F(PurchaserMissingProductTest, AProductTheStoreDoesNotOfferIsNotBought) {
  Open();
  Purchaser().BuyDonate3();
  EXPECT_TRUE(Log::Contains(
      "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
      "purchase"));
  EXPECT_FALSE(fx.Sdk().store->Confirming());
  EXPECT_EQ(Prices()[2], "") << "the price as the store reports it: none";
}

}  // namespace
