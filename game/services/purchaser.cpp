// Donations through the in-app store.
#include "game/services/purchaser.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace escape {

using engine::Log;
using namespace engine::services;

namespace {

// Carries a donation from starting the store to the finished purchase. Start points the single
// static relay at this component, then either fills the price labels from the controller already
// held or asks the purchasing service to start. The store's answers come back through the relay,
// which hands them to the linked Purchaser or, without one, to the free helpers, so both routes
// keep the same pointers and write the same log lines. Buying and restoring are refused until
// OnInitialized has set both static pointers.
bool IsDonation(std::string_view id) {
  return id == Purchaser::kProductIDDonate1 || id == Purchaser::kProductIDDonate2 ||
         id == Purchaser::kProductIDDonate3;
}

// What every listener call does whether or not a dialog is there to show it.
void RecordStart(StoreController& controller, StoreExtensions& extensions) {
  Log::Debug("OnInitialized: PASS");
  // Only the addresses are kept, so both objects must outlive every later use of these fields.
  Purchaser::m_StoreController = &controller;
  Purchaser::m_StoreExtensionProvider = &extensions;
}

void LogInitializeFailed(InitializationFailureReason reason) {
  Log::Debug("OnInitializeFailed InitializationFailureReason:" + std::string(ToString(reason)));
}

// Logs the purchase and hides the dialog when it is a donation. Always complete: a donation is
// delivered by being received, so the store may consume it.
PurchaseProcessingResult Settle(const PurchaseEvent& args, engine::GameObject* dialog) {
  const std::string& id = args.purchasedProduct.definition.id;
  if (IsDonation(id)) {
    Log::Debug("ProcessPurchase: PASS. Product: '" + id + "'");
    // The dialog is null when the relay settles the purchase without a Purchaser, or when the link
    // is empty.
    if (dialog) dialog->SetActive(false);
  } else {
    Log::Debug("ProcessPurchase: FAIL. Unrecognized product: '" + id + "'");
  }
  return PurchaseProcessingResult::Complete;
}

// Names the product by its store-specific id, while Settle logs definition.id, so the two messages
// can name one product differently.
void LogPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
  Log::Debug("OnPurchaseFailed: FAIL. Product: '" + product.definition.storeSpecificId +
             "', PurchaseFailureReason: " + std::string(ToString(reason)));
}

// The store's listener for the whole run: passes each call to the Purchaser that started last,
// and stands in for it when that one is gone (its scene was unloaded).
class StoreRelay final : public StoreListener {
 public:
  engine::Link<Purchaser> target;

  void OnInitialized(StoreController& controller, StoreExtensions& extensions) override {
    // Returning here keeps the fallback below from running as well; Purchaser::OnInitialized calls
    // RecordStart itself.
    if (Purchaser* p = target.Get()) return p->OnInitialized(controller, extensions);
    RecordStart(controller, extensions);
  }
  void OnInitializeFailed(InitializationFailureReason reason) override {
    if (Purchaser* p = target.Get()) return p->OnInitializeFailed(reason);
    LogInitializeFailed(reason);
  }
  PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& args) override {
    if (Purchaser* p = target.Get()) return p->ProcessPurchase(args);
    return Settle(args, nullptr);
  }
  void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
    if (Purchaser* p = target.Get()) return p->OnPurchaseFailed(product, reason);
    LogPurchaseFailed(product, reason);
  }
};

StoreRelay& Relay() {
  // Created on the first call and kept until the process ends, so the reference given to the store
  // stays valid across scene changes.
  static StoreRelay relay;
  return relay;
}

}  // namespace

// Clears the pointers and the relay's target together, so the next Start takes the
// InitializePurchasing path again. The relay object itself stays.
void Purchaser::ForgetStore() {
  m_StoreController = nullptr;
  m_StoreExtensionProvider = nullptr;
  Relay().target.Reset();
}

// --- start-up --------------------------------------------------------------------------------

void Purchaser::Start() {
  // Set before the early return below: a Purchaser that finds the store already started must still
  // receive its purchase calls.
  Relay().target = this;
  if (m_StoreController) {
    // OnInitialized ran for an earlier Purchaser, so this one has to fill its own labels here.
    UpdateProductText();
    return;
  }
  InitializePurchasing();
}

bool Purchaser::IsInitialized() const {
  return m_StoreController != nullptr && m_StoreExtensionProvider != nullptr;
}

void Purchaser::InitializePurchasing() {
  if (IsInitialized()) return;
  auto* store = engine().System<PurchasingService>();
  if (!store) {
    Log::Error("Purchaser: no purchasing service in this build");
    return;
  }
  StoreConfiguration builder;
  for (std::string_view id : {kProductIDDonate1, kProductIDDonate2, kProductIDDonate3}) {
    // Consumable, so the same donation can be bought more than once.
    builder.AddProduct(std::string(id), ProductType::Consumable);
  }
  // The store is given the relay and not `this`, because it may call back after this component is
  // gone.
  store->Initialize(Relay(), std::move(builder));
}

void Purchaser::OnInitialized(StoreController& controller, StoreExtensions& extensions) {
  RecordStart(controller, extensions);
  UpdateProductText();
}

void Purchaser::OnInitializeFailed(InitializationFailureReason reason) {
  LogInitializeFailed(reason);  // the labels keep their configured text
}

// Pairs each product id with its label and copies the price across. A label that is not linked, or
// a product the store does not list, is skipped, and the label keeps the text it had.
void Purchaser::UpdateProductText() {
  if (!m_StoreController) return;
  const ProductCollection& products = m_StoreController->Products();
  const std::pair<std::string_view, engine::TextLabel*> labels[] = {
      {kProductIDDonate1, txtDonation1.Get()},
      {kProductIDDonate2, txtDonation2.Get()},
      {kProductIDDonate3, txtDonation3.Get()}};
  for (const auto& [id, label] : labels) {
    const Product* product = products.WithId(id);
    if (label && product) label->text = product->metadata.localizedPriceString;
  }
}

// --- purchases -------------------------------------------------------------------------------

void Purchaser::BuyDonate1() { BuyProductID(kProductIDDonate1); }
void Purchaser::BuyDonate2() { BuyProductID(kProductIDDonate2); }
void Purchaser::BuyDonate3() { BuyProductID(kProductIDDonate3); }

// Only starts a purchase. The result arrives later through ProcessPurchase or OnPurchaseFailed, so
// nothing here touches the dialog.
void Purchaser::BuyProductID(std::string_view productId) {
  if (!IsInitialized()) {
    Log::Debug("BuyProductID FAIL. Not initialized.");
    return;
  }
  const Product* product = m_StoreController->Products().WithId(productId);
  // An unknown id gives null, which has to be tested before the availability flag is read.
  if (!product || !product->availableToPurchase) {
    Log::Debug(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
        "purchase");
    return;
  }
  Log::Debug("Purchasing product asychronously: '" + product->definition.id + "'");
  m_StoreController->InitiatePurchase(*product);
}

PurchaseProcessingResult Purchaser::ProcessPurchase(const PurchaseEvent& args) {
  return Settle(args, donateDialog.Get());
}

void Purchaser::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
  LogPurchaseFailed(product, reason);  // the dialog stays open
}

void Purchaser::RestorePurchases() {
  if (!IsInitialized()) {
    Log::Debug("RestorePurchases FAIL. Not initialized.");
    return;
  }
  if (engine().Profile().platform != engine::PlatformKind::IOS) {
    Log::Debug("RestorePurchases FAIL. Not supported on this platform. Current = Android");
    return;
  }
  Log::Debug("RestorePurchases started ...");
  // The callback captures nothing, so it does not depend on this component still existing when the
  // answer comes.
  m_StoreExtensionProvider->Apple().RestoreTransactions([](bool result) {
    Log::Debug(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
               ". If no further messages, no purchases available to restore.");
  });
}

}  // namespace escape
