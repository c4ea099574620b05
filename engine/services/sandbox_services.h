// Installs every SDK stand-in's sandbox on an engine, as the app does at start-up.
#pragma once

#include "engine/core/engine.h"
#include "engine/services/sandbox_ads.h"
#include "engine/services/sandbox_analytics.h"
#include "engine/services/sandbox_consent.h"
#include "engine/services/sandbox_purchasing.h"
#include "engine/services/sandbox_url_opener.h"

namespace engine::services {

struct SandboxSettings {
  AdsSandboxSettings ads;
  StoreSandboxSettings store;
  AnalyticsSandboxSettings analytics;
  UrlOpenerSettings urls;
};

// The sandboxes, owned by the engine; valid as long as it is.
struct SandboxServices {
  SandboxAds* ads = nullptr;
  SandboxConsent* consent = nullptr;
  SandboxPurchasing* store = nullptr;
  SandboxAnalytics* analytics = nullptr;
  SandboxUrlOpener* urls = nullptr;
};

// Adds the ServiceOverlay and one sandbox per service, each under its interface type, so game
// code reaches them as System<AdsService>(), System<ConsentService>(),
// System<PurchasingService>(), System<AnalyticsService>() and System<UrlOpener>(). Their
// behaviour follows the engine's device profile (ads, store, consentRules,
// systemLanguage, platform, saveDir, headless). Call once, before the first Step.
SandboxServices InstallSandboxServices(Engine& engine, SandboxSettings settings = {});

}  // namespace engine::services
