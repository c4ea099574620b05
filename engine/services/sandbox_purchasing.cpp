// The in-app store's sandbox: listed donations, start-up, purchase confirmations and results.
#include "engine/services/sandbox_purchasing.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/services/overlay_widgets.h"

namespace engine::services {

// Plays the part of an app store: it lists products, asks the player to confirm a purchase and
// reports the results to the game's listener. Initialize and Answered schedule delayed work on
// pump_, whose results are posted back as events, so nothing arrives unless Tick keeps pumping. A
// purchase moves from confirming_ to processing_ and, if paid, to pending_, where it stays until
// the listener completes or confirms it. Unfinished purchases are offered again after each
// successful start-up that has a listener.
std::vector<SandboxProduct> StoreSandboxSettings::DefaultListing() {
  return {
      {"donation1", "Small donation", "小さな寄付", "$0.99", 0.99, "¥120", 120},
      {"donation2", "Donation", "寄付", "$2.99", 2.99, "¥370", 370},
      {"donation3", "Large donation", "大きな寄付", "$4.99", 4.99, "¥610", 610},
  };
}

// --- what the listener is handed -----------------------------------------------------------

class SandboxPurchasing::Controller : public StoreController {
 public:
  explicit Controller(SandboxPurchasing& store) : store_(store) {}
  const ProductCollection& Products() const override { return store_.products_; }
  void InitiatePurchase(const Product& product) override {
    // Only the id is passed on; BeginPurchase looks the product up again, so price or availability
    // in the caller's copy has no effect.
    store_.BeginPurchase(product.definition.id);
  }
  void InitiatePurchase(std::string_view productId) override { store_.BeginPurchase(productId); }
  void ConfirmPendingPurchase(const Product& product) override {
    store_.ConfirmPending(product.definition.id);
  }

 private:
  SandboxPurchasing& store_;
};

class SandboxPurchasing::Extensions : public StoreExtensions, public AppleStoreExtensions {
 public:
  explicit Extensions(SandboxPurchasing& store) : store_(store) {}
  AppleStoreExtensions& Apple() override { return *this; }
  void RestoreTransactions(std::function<void(bool)> done) override {
    store_.Restore(std::move(done));
  }

 private:
  SandboxPurchasing& store_;
};

// --- start-up ------------------------------------------------------------------------------

SandboxPurchasing::SandboxPurchasing(Engine& engine, StoreSandboxSettings settings)
    : engine_(engine),
      settings_(std::move(settings)),
      overlay_(ServiceOverlay::Of(engine)),
      controller_(std::make_unique<Controller>(*this)),
      extensions_(std::make_unique<Extensions>(*this)),
      pump_(engine.Profile().headless) {}

// Defined here, where Controller and Extensions are complete types and can be deleted.
SandboxPurchasing::~SandboxPurchasing() = default;

void SandboxPurchasing::Initialize(StoreListenerRef listener, StoreConfiguration configuration) {
  ++initializeCalls_;
  listener_ = listener;
  // Numbers the attempts so that Started can tell a late answer from the current one. If
  // Initialize runs twice before the first answer, attempt 1 arrives while attempt_ is 2 and is
  // ignored.
  const uint64_t attempt = ++attempt_;
  std::optional<InitializationFailureReason> failure;
  if (engine_.Profile().store == StoreMode::Fail) {
    failure = InitializationFailureReason::PurchasingUnavailable;
  }
  ProductCollection listed = ListedProducts(configuration);
  const bool anyAvailable = std::any_of(listed.All().begin(), listed.All().end(),
                                        [](const Product& p) { return p.availableToPurchase; });
  // A reason set by the Fail profile takes precedence over an empty listing. One available product
  // is enough to start.
  if (!failure && !anyAvailable) failure = InitializationFailureReason::NoProductsAvailable;
  // A failed attempt leaves the earlier products_ in place. On success they are replaced at once,
  // before the delayed answer reaches the listener.
  if (!failure) products_ = std::move(listed);

  // The store's answer comes back on its own thread, as on a phone.
  pump_.ScheduleWork(engine_.Time() + settings_.initLatency, [this, attempt, failure] {
    pump_.PostEvent([this, attempt, failure] { Started(attempt, failure); });
  });
}

// Returns every configured product, in order, including those the store does not list; these stay
// unavailable and without metadata. The match is on storeSpecificId, not on the game's own id.
// With the default listing, "donation1" becomes ¥120 in JPY when the system language is Japanese,
// and $0.99 in USD otherwise.
ProductCollection SandboxPurchasing::ListedProducts(const StoreConfiguration& configuration) const {
  const bool japanese = engine_.Profile().systemLanguage == "Japanese";
  std::vector<Product> products;
  for (const ProductDefinition& definition : configuration.Products()) {
    Product product{definition, {}, false, {}};
    auto listed =
        std::find_if(settings_.listing.begin(), settings_.listing.end(),
                     [&](const SandboxProduct& p) { return p.id == definition.storeSpecificId; });
    if (listed != settings_.listing.end()) {
      product.availableToPurchase = true;
      product.metadata =
          japanese ? ProductMetadata{listed->yenPrice, listed->japaneseTitle, "JPY", listed->yen}
                   : ProductMetadata{listed->dollarPrice, listed->title, "USD", listed->dollars};
    }
    products.push_back(std::move(product));
  }
  return ProductCollection(std::move(products));
}

void SandboxPurchasing::Started(uint64_t attempt,
                                std::optional<InitializationFailureReason> failure) {
  if (attempt != attempt_) return;  // a later Initialize took over
  // Looked up when the answer arrives, since the listener may have gone away during the delay.
  StoreListener* listener = listener_ ? listener_->Get() : nullptr;
  if (failure) {
    initialized_ = false;
    Log::Debug("Store sandbox: start-up failed: " + std::string(ToString(*failure)));
    if (listener) listener->OnInitializeFailed(*failure);
    return;
  }
  // Set before OnInitialized, so the listener can start a purchase from inside that call.
  initialized_ = true;
  Log::Debug("Store sandbox: started");
  if (!listener) return;
  listener->OnInitialized(*controller_, *extensions_);
  // Purchases the game never finished are offered again, as a store does at every start.
  std::deque<std::pair<std::string, std::string>> unfinished = pending_;
  // Walks the copy, because DeliverPurchase and the listener can remove entries from pending_
  // during the loop. The transaction ids are reused, so the listener can recognise a purchase it
  // has seen before.
  for (const auto& [productId, transaction] : unfinished) DeliverPurchase(productId, transaction);
}

// --- purchases -----------------------------------------------------------------------------

void SandboxPurchasing::BeginPurchase(std::string_view productId) {
  // An owned copy, as the id has to outlive the caller's string_view.
  const std::string id(productId);
  const Product* product = products_.WithId(id);
  const bool unfinished =
      std::any_of(pending_.begin(), pending_.end(), [&](const auto& p) { return p.first == id; });
  // The order decides which reason is reported: before start-up it is PurchasingUnavailable, even
  // for an unknown id. One purchase at a time may be confirming or processing, whatever the
  // product; an unfinished one blocks its own product only.
  if (!initialized_) {
    FailPurchase(id, PurchaseFailureReason::PurchasingUnavailable);
  } else if (!product || !product->availableToPurchase) {
    FailPurchase(id, PurchaseFailureReason::ProductUnavailable);
  } else if (confirming_ || processing_ || unfinished) {
    FailPurchase(id, PurchaseFailureReason::ExistingPurchasePending);
  } else {
    confirming_ = id;
    // Shows the dialog right away instead of at the next Tick.
    SyncView();
  }
}

// Posts the failure as an event, so it reaches the listener by the same route as the result of an
// answered dialog.
void SandboxPurchasing::FailPurchase(const std::string& productId, PurchaseFailureReason reason) {
  pump_.PostEvent([this, productId, reason] { DeliverFailure(productId, reason); });
}

void SandboxPurchasing::DeliverFailure(const std::string& productId, PurchaseFailureReason reason) {
  // Recorded first, so the history holds the failure even when no listener is there to hear it.
  history_.push_back({productId, std::string(ToString(reason))});
  StoreListener* listener = listener_ ? listener_->Get() : nullptr;
  if (!listener) return;
  if (const Product* product = products_.WithId(productId)) {
    listener->OnPurchaseFailed(*product, reason);
  } else {
    // The id is unknown here, so the listener gets an unavailable product made from the id alone,
    // with Consumable as its type.
    listener->OnPurchaseFailed(
        Product{{productId, productId, ProductType::Consumable}, {}, false, {}}, reason);
  }
}

void SandboxPurchasing::OnBuy() { Answered(true, std::nullopt); }
void SandboxPurchasing::OnCancel() { Answered(false, PurchaseFailureReason::UserCancelled); }
void SandboxPurchasing::OnDecline() { Answered(false, PurchaseFailureReason::PaymentDeclined); }

bool SandboxPurchasing::TakeBackKey() {
  if (!confirming_) return false;
  Log::Debug("Store sandbox: back key cancels the purchase of " + *confirming_);
  // confirming_ is empty after this call, which is why the log line comes first.
  OnCancel();
  return true;
}

void SandboxPurchasing::Answered(bool paid, std::optional<PurchaseFailureReason> failure) {
  // Ignores a second press once the dialog has been answered.
  if (!confirming_) return;
  const std::string productId = *confirming_;
  confirming_.reset();
  if (GameObject* panel = panel_.Get()) engine_.Destroy(panel);
  // Takes over from confirming_ in the same call, so BeginPurchase finds no gap in which a second
  // purchase could start.
  processing_ = productId;

  const bool cancelled = failure == PurchaseFailureReason::UserCancelled;
  const std::string transaction = "sandbox-" + std::to_string(nextTransaction_++);
  // Cancelling skips the latency, while a declined payment waits as a paid one does. At time 10
  // with a latency of 2, a cancel is due at 10 and the others at 12.
  const double due = engine_.Time() + (cancelled ? 0 : settings_.purchaseLatency);
  pump_.ScheduleWork(due, [this, productId, paid, failure, transaction] {
    pump_.PostEvent([this, productId, paid, failure, transaction] {
      // Cleared before delivery, so the listener can start another purchase from its handler. The
      // same product is still refused while it sits in pending_.
      processing_.reset();
      if (paid) {
        DeliverPurchase(productId, transaction);
      } else {
        // failure is set whenever paid is false; OnCancel and OnDecline both pass a reason.
        DeliverFailure(productId, *failure);
      }
    });
  });
}

void SandboxPurchasing::DeliverPurchase(const std::string& productId, std::string transactionId) {
  Product* product = products_.WithId(productId);
  // The current listing no longer has this product. An entry already in pending_ stays there and
  // is tried again at a later start.
  if (!product) return;
  // Unfinished until the game says Complete, even if its handler throws.
  auto sameTransaction = [&](const auto& p) { return p.second == transactionId; };
  // A purchase offered again is already in the list; the check keeps it from being added twice.
  if (std::none_of(pending_.begin(), pending_.end(), sameTransaction)) {
    pending_.emplace_back(productId, transactionId);
  }
  StoreListener* listener = listener_ ? listener_->Get() : nullptr;
  if (!listener) {
    Log::Debug("Store sandbox: no listener for the purchase of " + productId + "; kept pending");
    history_.push_back({productId, "pending"});
    return;
  }
  product->transactionId = transactionId;
  PurchaseProcessingResult result = listener->ProcessPurchase(PurchaseEvent{*product});
  // Looked up again because the handler may call Initialize, which can replace products_ and leave
  // the old pointer dangling.
  if (Product* again = products_.WithId(productId)) again->transactionId.clear();
  if (result == PurchaseProcessingResult::Complete) {
    // Erases by transaction and does nothing if the handler has already confirmed the purchase
    // itself.
    std::erase_if(pending_, sameTransaction);
    history_.push_back({productId, "purchased"});
  } else {
    history_.push_back({productId, "pending"});
  }
}

// Ends a purchase whose handler did not return Complete. The first match will do, since
// BeginPurchase refuses a product that still has an unfinished purchase. Confirming anything else
// has no effect.
void SandboxPurchasing::ConfirmPending(const std::string& productId) {
  auto it = std::find_if(pending_.begin(), pending_.end(),
                         [&](const auto& p) { return p.first == productId; });
  if (it == pending_.end()) return;
  pending_.erase(it);
  history_.push_back({productId, "confirmed"});
}

void SandboxPurchasing::Restore(std::function<void(bool)> done) {
  if (!done) return;
  // Both a refusal and a success reach done through a posted event; only a success waits for the
  // purchase latency.
  if (engine_.Profile().platform != PlatformKind::IOS || !initialized_) {
    Log::Debug("Store sandbox: restoring transactions needs a started Apple store");
    pump_.PostEvent([done] { done(false); });
    return;
  }
  // Consumables are never restored, so the request goes through with nothing to deliver.
  pump_.ScheduleWork(engine_.Time() + settings_.purchaseLatency,
                     [this, done] { pump_.PostEvent([done] { done(true); }); });
}

std::optional<std::string> SandboxPurchasing::Confirming() const { return confirming_; }

void SandboxPurchasing::Tick(double) {
  // Pumped first, so a purchase that a listener starts during delivery has its dialog checked in
  // the same Tick.
  pump_.Pump(engine_.Time());
  SyncView();
}

// --- what the player sees ------------------------------------------------------------------

void SandboxPurchasing::SyncView() {
  if (!confirming_) return;
  // Rebuilds only when the panel is gone or belongs to an older overlay generation. confirming_
  // holds all the state, so a rebuild loses nothing.
  if (panel_ && panelGeneration_ == overlay_.Generation()) return;
  if (GameObject* old = panel_.Get()) engine_.Destroy(old);
  const Product* product = products_.WithId(*confirming_);
  if (!product) return;

  const bool japanese = engine_.Profile().systemLanguage == "Japanese";
  GameObject* layer = overlay_.Layer(ServiceOverlay::LayerKind::Dialogs);
  GameObject* panel =
      AddBox(engine_, layer, "Purchase", {0, 0}, {kCanvasWidth, kCanvasHeight}, palette::kScrim);
  // Positions are measured from the card's centre, so its 620 units run from -310 to 310. The
  // lowest button, 60 high at 240, ends at 270; a new row needs a taller card or tighter spacing.
  GameObject* card = AddBox(engine_, panel, "Card", {0, 0}, {600, 620}, palette::kCard);
  TextLabel* title = AddLabel(engine_, card, "Title", {0, -250}, {540, 60},
                              japanese ? "購入の確認" : "Confirm purchase", 36);
  title->bold = true;
  AddLabel(engine_, card, "Product", {0, -170}, {540, 50}, product->metadata.localizedTitle, 30);
  AddLabel(engine_, card, "Price", {0, -100}, {540, 70}, product->metadata.localizedPriceString,
           48);
  AddButton(engine_, card, "Buy", {0, 10}, {400, 90}, palette::kAccent, japanese ? "購入" : "Buy",
            Callback<>::Of<&SandboxPurchasing::OnBuy>(this));
  AddButton(engine_, card, "Cancel", {0, 120}, {400, 80}, palette::kQuiet,
            japanese ? "キャンセル" : "Cancel", Callback<>::Of<&SandboxPurchasing::OnCancel>(this));
  AddButton(engine_, card, "Decline", {0, 240}, {400, 60}, palette::kCard, "Test: payment declined",
            Callback<>::Of<&SandboxPurchasing::OnDecline>(this));
  panel_ = panel;
  panelGeneration_ = overlay_.Generation();
}

}  // namespace engine::services
