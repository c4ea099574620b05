// The store sandbox: start-up, localised prices, confirmations and purchase results.
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/services/sandbox_purchasing.h"
#include "engine/ui/text_label.h"
#include "tests/unit/services/services_test_support.h"

using namespace engine;
using namespace engine::services;

namespace {

// A listener living on a scene object, as the game's donation component does.
class TestShop : public Component, public StoreListener {
 public:
  static constexpr std::string_view kTypeName = "TestShop";

  // The controller and the extensions belong to the store, and only their addresses are kept.
  // Tests make purchases through these pointers, so a successful start has to come first.
  void OnInitialized(StoreController& c, StoreExtensions& e) override {
    controller = &c;
    extensions = &e;
    Note("initialized");
  }
  void OnInitializeFailed(InitializationFailureReason reason) override {
    Note("init failed:" + std::string(ToString(reason)));
  }
  // Notes the purchase before answering. `answer` is read at each call, so a test can reply
  // Pending to the first offer and Complete to the next.
  PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& e) override {
    Note("purchased:" + e.purchasedProduct.definition.id);
    transactions.push_back(e.purchasedProduct.transactionId);
    return answer;
  }
  // Uses the store's own id where ProcessPurchase uses the definition's id; for these products the
  // two are the same text.
  void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
    Note("failed:" + product.definition.storeSpecificId + ":" + std::string(ToString(reason)));
  }
  // Adds to both lists together, so equal positions belong to the same callback until a test
  // clears `events`. After that only the last entries still correspond, which is why later checks
  // use threads.back().
  void Note(std::string e) {
    events.push_back(std::move(e));
    threads.push_back(std::this_thread::get_id());
  }

  // Stays null until a start succeeds, which the failing-store test relies on.
  StoreController* controller = nullptr;
  StoreExtensions* extensions = nullptr;
  PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
  std::vector<std::string> events;
  std::vector<std::thread::id> threads;
  // Not emptied when `events` is cleared, so at(0) is the first purchase offered in the whole
  // test.
  std::vector<std::string> transactions;
};

// The ids must match products the store lists; an id it does not list cannot be bought.
StoreConfiguration Donations() {
  StoreConfiguration config;
  config.AddProduct("donation1", ProductType::Consumable)
      .AddProduct("donation2", ProductType::Consumable)
      .AddProduct("donation3", ProductType::Consumable);
  return config;
}

// Gives every test an installed store and a shop, but does not start the store, because some tests
// need another configuration or a start that fails.
class PurchasingSandboxTest : public testing_support::ServicesTest {
 protected:
  PurchasingSandboxTest() { Install(); }
  // The engine owns the sandbox and the shop; the fixture keeps plain pointers to them. The
  // sandbox's address is taken before the move, since the unique_ptr is empty afterwards.
  void Install() {
    auto sandbox = std::make_unique<SandboxPurchasing>(Engine());
    store = sandbox.get();
    Engine().AddSystem<PurchasingService>(std::move(sandbox));
    shop = Engine().CreateObject("Shop")->AddComponent<TestShop>();
  }
  // Language and store mode are put in the profile before the engine starts with it. Install must
  // follow, or `store` and `shop` would still point into the previous engine. `mode` has to be a
  // name listed in kStoreModeNames.
  void Restart(const std::string& language = "English", const std::string& mode = "ok") {
    DeviceProfile profile = testing_support::ServicesProfile(dir);
    profile.systemLanguage = language;
    profile.store = *engine::ParseMode(engine::kStoreModeNames, mode);
    fx.Start(profile);
    Install();
  }
  // Waits out the 0.3 s start-up and requires exactly one event, then clears it, so a test sees
  // just the events of its own purchases. Not for tests in which the start is meant to fail.
  void Start() {
    store->Initialize(*shop, Donations());
    fx.Seconds(0.3);
    ASSERT_EQ(shop->events, std::vector<std::string>{"initialized"});
    shop->events.clear();
  }
  // An object that is not there gives an empty string, so the comparison fails without a null
  // dereference.
  std::string Text(const std::string& path) {
    GameObject* o = fx.Find(path);
    return o ? o->GetComponent<TextLabel>()->text : "";
  }

  SandboxPurchasing* store = nullptr;
  TestShop* shop = nullptr;
};

TEST_F(PurchasingSandboxTest, StartsAfterItsLatencyWithDollarPrices) {
  store->Initialize(*shop, Donations());
  // Nothing may arrive by 0.25 s, and the further 0.05 s brings the total to 0.30 s, when the
  // event must be there. The start-up delay is thus held between the two.
  fx.Seconds(0.25);
  EXPECT_TRUE(shop->events.empty());
  fx.Seconds(0.05);
  ASSERT_EQ(shop->events, std::vector<std::string>{"initialized"});
  // The listener is a scene component, so the store must call it on the thread that runs the
  // engine.
  EXPECT_EQ(shop->threads[0], mainThread);
  const ProductCollection& products = shop->controller->Products();
  std::vector<std::string> prices;
  for (const Product& p : products.All()) {
    EXPECT_TRUE(p.availableToPurchase);
    EXPECT_EQ(p.definition.type, ProductType::Consumable);
    EXPECT_EQ(p.metadata.isoCurrencyCode, "USD");
    prices.push_back(p.metadata.localizedPriceString);
  }
  EXPECT_EQ(prices, (std::vector<std::string>{"$0.99", "$2.99", "$4.99"}));
  EXPECT_EQ(products.WithId("donation2")->definition.storeSpecificId, "donation2");
  // An unknown id gives null and not an empty product, so a caller that is unsure of an id has to
  // check before dereferencing.
  EXPECT_EQ(products.WithId("donation9"), nullptr);
}

TEST_F(PurchasingSandboxTest, AJapaneseDeviceSeesYenPrices) {
  // The language is set through a restart, before the store is initialized and the prices are
  // read.
  Restart("Japanese");
  Start();
  const ProductCollection& products = shop->controller->Products();
  EXPECT_EQ(products.WithId("donation1")->metadata.localizedPriceString, "¥120");
  EXPECT_EQ(products.WithId("donation2")->metadata.localizedPriceString, "¥370");
  EXPECT_EQ(products.WithId("donation3")->metadata.localizedPriceString, "¥610");
  EXPECT_EQ(products.WithId("donation3")->metadata.isoCurrencyCode, "JPY");
}

TEST_F(PurchasingSandboxTest, AFailingStoreReportsWhy) {
  Restart("English", "fail");
  store->Initialize(*shop, Donations());
  fx.Seconds(1);
  EXPECT_EQ(shop->events, std::vector<std::string>{"init failed:PurchasingUnavailable"});
  EXPECT_FALSE(store->Initialized());
  // OnInitialized is not called after a failure, so the shop was given no controller to buy
  // through.
  EXPECT_EQ(shop->controller, nullptr);
}

// The configuration has a product, but none that this store lists. The reason reported differs
// from that of a store that is down.
TEST_F(PurchasingSandboxTest, AStoreWithoutAnyListedProductFailsToStart) {
  StoreConfiguration config;
  config.AddProduct("gold", ProductType::Consumable);
  store->Initialize(*shop, config);
  fx.Seconds(1);
  EXPECT_EQ(shop->events, std::vector<std::string>{"init failed:NoProductsAvailable"});
}

TEST_F(PurchasingSandboxTest, AnAcceptedPurchaseIsProcessedAfterConfirmation) {
  Start();
  // Passes the product itself, while the second purchase below passes its id; both forms lead to
  // the same confirmation.
  shop->controller->InitiatePurchase(*shop->controller->Products().WithId("donation2"));
  EXPECT_EQ(store->Confirming(), "donation2");
  EXPECT_EQ(Text("Services/Dialogs/Purchase/Card/Price"), "$2.99");
  fx.Seconds(2);
  EXPECT_TRUE(shop->events.empty()) << "nothing happens until the player answers";

  ASSERT_TRUE(TapPath("Services/Dialogs/Purchase/Card/Buy"));
  EXPECT_FALSE(Visible("Services/Dialogs/Purchase"));
  fx.Seconds(0.5);
  EXPECT_EQ(shop->events, std::vector<std::string>{"purchased:donation2"});
  EXPECT_EQ(shop->threads.back(), mainThread);
  EXPECT_FALSE(shop->transactions.at(0).empty());
  // The shop answered Complete, so the store keeps nothing open, and this is what lets the same
  // product be bought again.
  EXPECT_EQ(store->PendingPurchases(), 0u);

  shop->controller->InitiatePurchase("donation2");
  ASSERT_TRUE(TapPath("Services/Dialogs/Purchase/Card/Buy"));
  fx.Seconds(0.5);
  EXPECT_EQ(shop->events, (std::vector<std::string>{"purchased:donation2", "purchased:donation2"}))
      << "a consumable can be bought again";
  // Each purchase gets a transaction id of its own, even for the same product.
  EXPECT_NE(shop->transactions.at(0), shop->transactions.at(1));
}

TEST_F(PurchasingSandboxTest, ACancelledPurchaseFailsWithUserCancelled) {
  Start();
  shop->controller->InitiatePurchase("donation1");
  ASSERT_TRUE(TapPath("Services/Dialogs/Purchase/Card/Cancel"));
  // One frame is enough, because a cancelled purchase does not wait for the store's reply as an
  // accepted or declined one does.
  fx.Frames(1);
  EXPECT_EQ(shop->events, std::vector<std::string>{"failed:donation1:UserCancelled"});
  EXPECT_EQ(store->History().back().result, "UserCancelled");
}

// The press takes two steps to play out: the confirmation closes in the first frame, and by the
// end of the next one the listener has been told. The press made after that reaches the probe,
// which shows that the probe works and that the key is free again.
TEST_F(PurchasingSandboxTest, TheBackKeyCancelsTheConfirmationAndNeverReachesTheGame) {
  Start();
  auto* game = Engine().CreateObject("Game")->AddComponent<testing_support::BackKeyProbe>();
  shop->controller->InitiatePurchase("donation1");
  fx.Frames(1);
  ASSERT_EQ(store->Confirming(), "donation1");
  Engine().PressBack();
  fx.Frames(1);
  EXPECT_EQ(game->seen, 0);
  EXPECT_EQ(store->Confirming(), std::nullopt);
  fx.Frames(1);
  EXPECT_EQ(shop->events, std::vector<std::string>{"failed:donation1:UserCancelled"});

  Engine().PressBack();
  fx.Frames(1);
  EXPECT_EQ(game->seen, 1);
}

TEST_F(PurchasingSandboxTest, ADeclinedPaymentFailsAfterTheStoreAnswers) {
  Start();
  shop->controller->InitiatePurchase("donation3");
  ASSERT_TRUE(TapPath("Services/Dialogs/Purchase/Card/Decline"));
  // No event at 0.4 s and one at 0.5 s places the store's reply between the two. Changing that
  // delay also affects the tests that wait 0.5 s after a tap.
  fx.Seconds(0.4);
  EXPECT_TRUE(shop->events.empty());
  fx.Seconds(0.1);
  EXPECT_EQ(shop->events, std::vector<std::string>{"failed:donation3:PaymentDeclined"});
}

struct RefusedCase {
  const char* name;
  const char* productId;
  bool storeRestartFailed;     // the store was started again and that start-up failed
  bool anotherBeingConfirmed;  // a confirmation is on screen already
  const char* expected;
};

class PurchaseRefusedTest : public PurchasingSandboxTest,
                            public ::testing::WithParamInterface<RefusedCase> {};

// Three ways to be turned down at once, before a confirmation opens: store not started, product
// unknown, another purchase being confirmed. The failure must arrive in the next frame and not
// inside InitiatePurchase, so a caller is not called back in the middle of its own call.
TEST_P(PurchaseRefusedTest, FailsOnTheNextFrameWithoutAConfirmation) {
  const RefusedCase& c = GetParam();
  Start();
  StoreController* controller = shop->controller;
  // A controller is handed out only by a successful start, so the "not started" case first starts
  // normally and then starts again with the store set to fail. Clearing the events removes the
  // line of that failed start.
  if (c.storeRestartFailed) {
    Engine().MutableProfile().store = engine::StoreMode::Fail;
    store->Initialize(*shop, Donations());
    fx.Seconds(0.3);
    shop->events.clear();
  }
  // Opening the first confirmation produces no event, so the one event expected below is the
  // refusal of the second purchase.
  if (c.anotherBeingConfirmed) controller->InitiatePurchase("donation1");
  controller->InitiatePurchase(c.productId);
  EXPECT_TRUE(shop->events.empty()) << "results are never delivered inside the call";
  fx.Frames(1);
  EXPECT_EQ(shop->events, std::vector<std::string>{c.expected});
  // In the busy case the first confirmation must still be open; in the other two, none may have
  // appeared.
  EXPECT_EQ(store->Confirming().has_value(), c.anotherBeingConfirmed);
}

INSTANTIATE_TEST_SUITE_P(Refusals, PurchaseRefusedTest,
                         ::testing::Values(RefusedCase{"NotStarted", "donation1", true, false,
                                                       "failed:donation1:PurchasingUnavailable"},
                                           RefusedCase{"Unlisted", "donation9", false, false,
                                                       "failed:donation9:ProductUnavailable"},
                                           RefusedCase{"Busy", "donation2", false, true,
                                                       "failed:donation2:ExistingPurchasePending"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Pending leaves the purchase open in the store. Until it is finished, buying the same product is
// refused, and the next Initialize offers it again after "initialized". Once the shop answers
// Complete, the count falls to 0.
TEST_F(PurchasingSandboxTest, APendingPurchaseIsOfferedAgainUntilConfirmed) {
  Start();
  shop->answer = PurchaseProcessingResult::Pending;
  shop->controller->InitiatePurchase("donation1");
  ASSERT_TRUE(TapPath("Services/Dialogs/Purchase/Card/Buy"));
  fx.Seconds(0.5);
  EXPECT_EQ(store->PendingPurchases(), 1u);
  shop->controller->InitiatePurchase("donation1");
  fx.Frames(1);
  EXPECT_EQ(shop->events.back(), "failed:donation1:ExistingPurchasePending");

  shop->answer = PurchaseProcessingResult::Complete;
  shop->events.clear();
  store->Initialize(*shop, Donations());
  fx.Seconds(0.3);
  EXPECT_EQ(shop->events, (std::vector<std::string>{"initialized", "purchased:donation1"}));
  EXPECT_EQ(shop->transactions.at(0), shop->transactions.at(1)) << "the same transaction again";
  EXPECT_EQ(store->PendingPurchases(), 0u);
}

// The other way to finish a pending purchase: the listener confirms it through the controller,
// with no new start-up. The history then ends with "confirmed".
TEST_F(PurchasingSandboxTest, ConfirmingAPendingPurchaseFinishesIt) {
  Start();
  shop->answer = PurchaseProcessingResult::Pending;
  shop->controller->InitiatePurchase("donation3");
  ASSERT_TRUE(TapPath("Services/Dialogs/Purchase/Card/Buy"));
  fx.Seconds(0.5);
  shop->controller->ConfirmPendingPurchase(*shop->controller->Products().WithId("donation3"));
  EXPECT_EQ(store->PendingPurchases(), 0u);
  EXPECT_EQ(store->History().back().result, "confirmed");
}

TEST_F(PurchasingSandboxTest, APurchaseWhoseListenerIsGoneStaysPending) {
  Start();
  StoreController* controller = shop->controller;
  controller->InitiatePurchase("donation1");
  ASSERT_TRUE(TapPath("Services/Dialogs/Purchase/Card/Buy"));
  // The shop is destroyed after Buy was tapped but before the store replies, so there is no
  // listener left to answer. `shop` must not be used from here on, and the result is read from the
  // store instead.
  Engine().Destroy(shop->gameObject());
  fx.Seconds(1);
  EXPECT_EQ(store->PendingPurchases(), 1u);
  EXPECT_EQ(store->History().back().result, "pending");
}

TEST_F(PurchasingSandboxTest, RestoringNeedsAnAppleStore) {
  struct Answers {
    std::vector<bool> got;
  } answers;
  Start();
  // The lambda refers to the local `answers`, so the answer has to arrive before the test ends. It
  // comes a frame later even when it is a refusal.
  shop->extensions->Apple().RestoreTransactions([&answers](bool ok) { answers.got.push_back(ok); });
  EXPECT_TRUE(answers.got.empty());
  fx.Frames(1);
  EXPECT_EQ(answers.got, std::vector<bool>{false}) << "an Android device";

  // Changing the profile is enough; the same extensions object sees the new platform at the next
  // request, without a restart. Both answers go into one list, so {false, true} shows the Android
  // one first and the iOS one second.
  Engine().MutableProfile().platform = PlatformKind::IOS;
  shop->extensions->Apple().RestoreTransactions([&answers](bool ok) { answers.got.push_back(ok); });
  fx.Seconds(0.5);
  EXPECT_EQ(answers.got, (std::vector<bool>{false, true}));
}

// The new scene's Game button fills the screen, so it would take the taps if the card did not come
// back above it. Cancelling the card makes the same button reachable.
TEST_F(PurchasingSandboxTest, TheConfirmationIsModalAndReturnsAboveANewScene) {
  Start();
  shop->controller->InitiatePurchase("donation1");
  ASSERT_TRUE(fx.Install(R"({"objects": [{"name": "Game", "rect": {"size": [720, 1280]},
      "components": [{"type": "Image"}, {"type": "Button"}]}]})"));
  fx.Frames(1);
  EXPECT_FALSE(TapPath("Game"));
  ASSERT_TRUE(TapPath("Services/Dialogs/Purchase/Card/Cancel")) << lastTap;
  EXPECT_TRUE(TapPath("Game")) << lastTap;
}

}  // namespace
