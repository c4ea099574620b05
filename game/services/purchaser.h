// Donations through the in-app store: prices on the donation dialog, purchases, restoring.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/services/purchasing.h"
#include "engine/ui/text_label.h"

namespace escape {

// The component behind the donation dialog (put it on the dialog: the store starts when the
// dialog first opens). A donation unlocks nothing and is not recorded: a completed purchase only
// hides `donateDialog`. Every outcome is written to the debug log with a fixed message; the
// player sees no error text.
//
// The store starts once per run. The controller and extension provider it hands over are kept in
// static fields, shared by every Purchaser of the run: a later one (in another scene) does not
// start the store again but shows the prices at once. The store's listener is a relay that
// outlives the scenes and passes each call to the Purchaser that started last, so a purchase
// made in a later scene still closes that scene's dialog. Main thread only.
class Purchaser final : public engine::Component, public engine::services::StoreListener {
 public:
  static constexpr std::string_view kTypeName = "Purchaser";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("donateDialog", &Self::donateDialog);
    t.Field("txtDonation1", &Self::txtDonation1);
    t.Field("txtDonation2", &Self::txtDonation2);
    t.Field("txtDonation3", &Self::txtDonation3);
    t.Tap("BuyDonate1", &Self::BuyDonate1);
    t.Tap("BuyDonate2", &Self::BuyDonate2);
    t.Tap("BuyDonate3", &Self::BuyDonate3);
    t.Tap("RestorePurchases", &Self::RestorePurchases);
  }

  static constexpr std::string_view kProductIDDonate1 = "donation1";
  static constexpr std::string_view kProductIDDonate2 = "donation2";
  static constexpr std::string_view kProductIDDonate3 = "donation3";

  // Set once the store has started; valid as long as the purchasing service.
  static inline engine::services::StoreController* m_StoreController = nullptr;
  static inline engine::services::StoreExtensions* m_StoreExtensionProvider = nullptr;

  engine::Link<engine::GameObject> donateDialog;
  engine::Link<engine::TextLabel> txtDonation1;
  engine::Link<engine::TextLabel> txtDonation2;
  engine::Link<engine::TextLabel> txtDonation3;

  // Starts the store with the three consumable donations, unless it has started already.
  void InitializePurchasing();
  bool IsInitialized() const;
  // Label i shows the store's localised price of donation i.
  void UpdateProductText();
  void BuyDonate1();
  void BuyDonate2();
  void BuyDonate3();
  void BuyProductID(std::string_view productId);
  // Apple stores only; logs and does nothing elsewhere.
  void RestorePurchases();

  // The store's calls.
  void OnInitialized(engine::services::StoreController& controller,
                     engine::services::StoreExtensions& extensions) override;
  void OnInitializeFailed(engine::services::InitializationFailureReason reason) override;
  engine::services::PurchaseProcessingResult ProcessPurchase(
      const engine::services::PurchaseEvent& args) override;
  void OnPurchaseFailed(const engine::services::Product& product,
                        engine::services::PurchaseFailureReason reason) override;

  // Forgets the started store, for a process that runs a new engine (tests).
  static void ForgetStore();

 protected:
  void Start() override;
};

}  // namespace escape
