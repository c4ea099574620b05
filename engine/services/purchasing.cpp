// Store configurations, product look-up and the names of failure reasons.
#include "engine/services/purchasing.h"

namespace engine::services {

// Looks products up by id, builds the list of product definitions a store starts with, and turns
// failure reasons into text. The look-up is a linear scan: the first product with a matching id
// wins, and null means no match. The pointer refers into the collection's own vector.
const Product* ProductCollection::WithId(std::string_view id) const {
  for (const Product& p : products_) {
    if (p.definition.id == id) return &p;
  }
  return nullptr;
}

Product* ProductCollection::WithId(std::string_view id) {
  // The scan lives in the const overload; casting const away is allowed because this object is not
  // const here.
  return const_cast<Product*>(static_cast<const ProductCollection*>(this)->WithId(id));
}

StoreConfiguration& StoreConfiguration::AddProduct(std::string id, ProductType type) {
  // The copy must come before the push, which moves id away; both ids start out equal. Duplicates
  // are not rejected.
  std::string storeId = id;
  products_.push_back({std::move(id), std::move(storeId), type});
  return *this;
}

std::string_view ToString(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable:
      return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown:
      return "AppNotKnown";
  }
  // Reached for a value outside the enumerators.
  return "Unknown";
}

std::string_view ToString(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
      return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
      return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid:
      return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled:
      return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined:
      return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction:
      return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown:
      return "Unknown";
  }
  return "Unknown";
}

}  // namespace engine::services
