// The services' keys of the automation state line.
#include "game/services/services_state.h"

#include "engine/core/engine.h"
#include "engine/services/sandbox_ads.h"
#include "engine/services/sandbox_consent.h"
#include "game/services/ad_manager.h"
#include "game/services/confirm_dialog_manager.h"
#include "game/services/consent_ids.h"
#include "game/services/purchaser.h"

namespace escape {

using namespace engine::services;

namespace {

// Reports the state of ads, consent and the services' dialogs as JSON. AddServicesState passes one
// state object through three parts, which find their sources through the engine and add their own
// keys. A part whose service is absent adds nothing, so a missing key differs from an empty value.
// LastConsent gives the newest answer a partner was told, or null when it was told none.
nlohmann::json LastConsent(const std::vector<bool>& told) {
  return told.empty() ? nlohmann::json(nullptr) : nlohmann::json(told.back());
}

}  // namespace

void AddAdsState(engine::Engine& engine, nlohmann::json& state) {
  // The cast gives null both when there is no ads service and when it is not the sandbox, so one
  // test covers both.
  auto* ads = dynamic_cast<SandboxAds*>(engine.System<AdsService>());
  if (!ads) return;
  nlohmann::json& out = state["ads"];
  out["initialized"] = ads->Initialized();
  std::optional<AdFormat> showing = ads->FullscreenShowing();
  out["showing"] = showing ? nlohmann::json(std::string(ToString(*showing))) : nullptr;
  // Created as arrays up front, so a run without requests reports [] and not null.
  out["requests"] = nlohmann::json::array();
  out["npa"] = nlohmann::json::array();
  for (const AdLoadRecord& load : ads->Loads()) {
    std::optional<std::string> npa = load.request.Extra("npa");
    nlohmann::json npaValue = npa ? nlohmann::json(*npa) : nlohmann::json(nullptr);
    out["requests"].push_back({{"format", std::string(ToString(load.format))},
                               {"unit", load.unitId},
                               {"npa", npaValue},
                               {"outcome", load.outcome}});
    // The same value goes into both lists, so their indexes match: a load without the extra
    // followed by one with "1" gives [null, "1"].
    out["npa"].push_back(npaValue);
  }
  out["partnerConsent"] = {LastConsent(ads->PartnerConsents(PartnerNetwork::First)),
                           LastConsent(ads->PartnerConsents(PartnerNetwork::Second))};
  // Without an ad manager, Instance is not called and both counts are 0.
  const AdManager* manager = AdManager::Exists() ? AdManager::Instance() : nullptr;
  out["waiting"] = {{"interstitial", manager ? manager->OnCompleteInterstitial.Count() : 0},
                    {"reward", manager ? manager->OnCompleteReward.Count() : 0}};
}

void AddConsentState(engine::Engine& engine, nlohmann::json& state) {
  auto* consent = engine.System<ConsentService>();
  if (!consent) return;
  // Unlike the ads part, a service that is not the sandbox is still reported, with "showing" false
  // and "toggles" empty.
  auto* sandbox = dynamic_cast<SandboxConsent*>(consent);
  state["consent"] = {{"rulesApply", consent->RulesApply()},
                      {"state", std::string(ToString(consent->State(kConsentId)))},
                      {"showing", sandbox && sandbox->Showing()},
                      {"toggles", sandbox ? sandbox->Toggles() : std::vector<bool>{}}};
}

void AddServicesDialogs(engine::Engine& engine, nlohmann::json& state) {
  for (Purchaser* purchaser : engine.FindComponents<Purchaser>(true)) {
    if (purchaser->donateDialog && purchaser->donateDialog->ActiveInHierarchy()) {
      state["dialogs"].push_back("donate");
      // One entry is enough, even if several Purchasers have an open dialog.
      break;
    }
  }
  if (!engine.FindComponents<ConfirmDialogManager>(false).empty()) {
    state["dialogs"].push_back("promo");
  }
}

void AddServicesState(engine::Engine& engine, nlohmann::json& state) {
  AddAdsState(engine, state);
  AddConsentState(engine, state);
  AddServicesDialogs(engine, state);
}

}  // namespace escape
