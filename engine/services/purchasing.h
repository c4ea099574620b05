// The in-app purchasing service as the game needs it: start-up with a product list, localised
// prices, purchases with their results, and restoring transactions on Apple stores.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"

namespace engine::services {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
  std::string id;               // the game's id, e.g. "donation1"
  std::string storeSpecificId;  // the store listing's id (the same unless mapped)
  ProductType type = ProductType::Consumable;
};

// What the store says about a product, in the player's currency and language.
struct ProductMetadata {
  std::string localizedPriceString;  // "$0.99", "¥120"
  std::string localizedTitle;
  std::string isoCurrencyCode;  // "USD", "JPY"
  double localizedPrice = 0;
};

struct Product {
  ProductDefinition definition;
  ProductMetadata metadata;
  bool availableToPurchase = false;
  std::string transactionId;  // of the purchase being processed; empty otherwise
};

class ProductCollection {
 public:
  ProductCollection() = default;
  explicit ProductCollection(std::vector<Product> products) : products_(std::move(products)) {}
  // Null when the id was not in the configuration.
  const Product* WithId(std::string_view id) const;
  Product* WithId(std::string_view id);
  const std::vector<Product>& All() const { return products_; }

 private:
  std::vector<Product> products_;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown
};
// The reasons' names, as they appear in logs: "PurchasingUnavailable", "UserCancelled", ...
std::string_view ToString(InitializationFailureReason reason);
std::string_view ToString(PurchaseFailureReason reason);

// Complete: the game has delivered the purchase, the store may consume it. Pending: the store
// keeps it and offers it again at the next start-up until ConfirmPendingPurchase.
enum class PurchaseProcessingResult { Complete, Pending };

struct PurchaseEvent {
  const Product& purchasedProduct;
};

// The products to start the store with (the standard store module: ids map one to one).
class StoreConfiguration {
 public:
  StoreConfiguration& AddProduct(std::string id, ProductType type);
  const std::vector<ProductDefinition>& Products() const { return products_; }

 private:
  std::vector<ProductDefinition> products_;
};

// Handed to the listener once the store has started; valid as long as the service.
class StoreController {
 public:
  virtual ~StoreController() = default;
  virtual const ProductCollection& Products() const = 0;
  // Later ProcessPurchase or OnPurchaseFailed, on the main thread.
  virtual void InitiatePurchase(const Product& product) = 0;
  virtual void InitiatePurchase(std::string_view productId) = 0;
  virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

class AppleStoreExtensions {
 public:
  virtual ~AppleStoreExtensions() = default;
  // `done` is called once, on the main thread, with whether the request went through; restored
  // purchases arrive through ProcessPurchase. Off Apple platforms it is called with false.
  virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
};

class StoreExtensions {
 public:
  virtual ~StoreExtensions() = default;
  virtual AppleStoreExtensions& Apple() = 0;
};

// The game's side. Every call comes on the main thread, inside the service's Tick.
class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

// A listener as the service holds it. A listener that is also an engine component (it has
// Life()) is watched: once destroyed it is never called, and a purchase meant for it stays
// pending in the store. Any other listener must outlive the service.
class StoreListenerRef {
 public:
  template <std::derived_from<StoreListener> L>
  StoreListenerRef(L& listener) : listener_(&listener) {  // NOLINT: converts like a reference
    if constexpr (requires { listener.Life(); }) {
      alive_ = listener.Life().Watch();
      tracked_ = true;
    }
  }
  StoreListener* Get() const { return tracked_ && alive_.expired() ? nullptr : listener_; }

 private:
  StoreListener* listener_;
  std::weak_ptr<const void> alive_;
  bool tracked_ = false;
};

// The service. An engine system: reach it with Engine::Current()->System<PurchasingService>().
// Main thread only.
class PurchasingService : public EngineSystem {
 public:
  // Exactly one of OnInitialized or OnInitializeFailed follows, in a later Tick. Calling it
  // again restarts the store with the new listener and offers pending purchases again.
  virtual void Initialize(StoreListenerRef listener, StoreConfiguration configuration) = 0;
};

}  // namespace engine::services
