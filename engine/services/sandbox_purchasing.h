// The in-app store's sandbox: three priced donations, start-up that succeeds or fails by the
// device profile, and a purchase confirmation the player accepts or cancels above the game.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/services/purchasing.h"
#include "engine/services/sdk_event_pump.h"
#include "engine/services/service_overlay.h"

namespace engine::services {

// A product as the sandbox store lists it, in its two currencies.
struct SandboxProduct {
  std::string id;
  std::string title;
  std::string japaneseTitle;
  std::string dollarPrice;  // "$0.99"
  double dollars = 0;
  std::string yenPrice;  // "¥120"
  double yen = 0;
};

struct StoreSandboxSettings {
  double initLatency = 0.3;      // frame seconds from Initialize to its answer
  double purchaseLatency = 0.5;  // frame seconds from the player's answer to the result
  // The store listing: "donation1" to "donation3", consumable, $0.99/$2.99/$4.99 or, on a
  // Japanese device, ¥120/¥370/¥610. Configured products missing here are unavailable.
  std::vector<SandboxProduct> listing = DefaultListing();

  static std::vector<SandboxProduct> DefaultListing();
};

// Start-up succeeds when the device profile's store mode is Ok and fails with
// PurchasingUnavailable when it is "fail" (anything else is logged and fails too); it fails with
// NoProductsAvailable when no configured product is listed. Prices are in yen when the
// profile's system language is Japanese, in dollars otherwise.
//
// A purchase shows "Services/Dialogs/Purchase" (a backdrop that catches every tap) with
// "Card/Buy", "Card/Cancel" and "Card/Decline" (a test payment that the bank refuses). Buy
// leads to ProcessPurchase, Cancel to OnPurchaseFailed(UserCancelled) and Decline to
// OnPurchaseFailed(PaymentDeclined). While the confirmation is up it takes the back key, which
// cancels as Cancel does and never reaches the game. A purchase asked for before start-up, of an
// unavailable product, or while another one is under way fails at once with
// PurchasingUnavailable, ProductUnavailable or ExistingPurchasePending.
class SandboxPurchasing : public PurchasingService {
 public:
  explicit SandboxPurchasing(Engine& engine, StoreSandboxSettings settings = {});
  ~SandboxPurchasing() override;

  void Initialize(StoreListenerRef listener, StoreConfiguration configuration) override;
  void Tick(double deltaTime) override;
  bool TakeBackKey() override;

  // --- what tests and the automation driver read -------------------------------------------
  struct Outcome {
    std::string productId;
    std::string result;  // "purchased", "pending", "confirmed", or a failure reason's name
  };
  const std::vector<Outcome>& History() const { return history_; }
  bool Initialized() const { return initialized_; }
  int InitializeCalls() const { return initializeCalls_; }
  // The product whose confirmation is on screen, if any.
  std::optional<std::string> Confirming() const;
  size_t PendingPurchases() const { return pending_.size(); }

 private:
  class Controller;
  class Extensions;

  void Started(uint64_t attempt, std::optional<InitializationFailureReason> failure);
  void BeginPurchase(std::string_view productId);
  // FailPurchase hands the failure to the next Tick; DeliverFailure tells the listener now.
  void FailPurchase(const std::string& productId, PurchaseFailureReason reason);
  void DeliverFailure(const std::string& productId, PurchaseFailureReason reason);
  void DeliverPurchase(const std::string& productId, std::string transactionId);
  void ConfirmPending(const std::string& productId);
  void Restore(std::function<void(bool)> done);
  void OnBuy();
  void OnCancel();
  void OnDecline();
  void Answered(bool paid, std::optional<PurchaseFailureReason> failure);
  void SyncView();
  ProductCollection ListedProducts(const StoreConfiguration& configuration) const;

  Engine& engine_;
  StoreSandboxSettings settings_;
  ServiceOverlay& overlay_;
  std::unique_ptr<Controller> controller_;
  std::unique_ptr<Extensions> extensions_;
  std::optional<StoreListenerRef> listener_;
  ProductCollection products_;
  bool initialized_ = false;
  int initializeCalls_ = 0;
  uint64_t attempt_ = 0;
  uint64_t nextTransaction_ = 1;
  std::optional<std::string> confirming_;                    // on screen
  std::optional<std::string> processing_;                    // answered, result on its way
  std::deque<std::pair<std::string, std::string>> pending_;  // product, transaction
  std::vector<Outcome> history_;
  Link<GameObject> panel_;
  uint64_t panelGeneration_ = 0;
  SdkEventPump pump_;  // declared last: its worker is joined before the rest goes away
};

}  // namespace engine::services
