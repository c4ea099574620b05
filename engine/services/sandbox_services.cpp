// Installs every SDK stand-in's sandbox on an engine.
#include "engine/services/sandbox_services.h"

#include <memory>

namespace engine::services {
namespace {

template <class Interface, class Sandbox, class... A>
Sandbox* Add(Engine& engine, A&&... args) {
  auto sandbox = std::make_unique<Sandbox>(engine, std::forward<A>(args)...);
  Sandbox* raw = sandbox.get();
  engine.AddSystem<Interface>(std::move(sandbox));
  return raw;
}

}  // namespace

SandboxServices InstallSandboxServices(Engine& engine, SandboxSettings settings) {
  ServiceOverlay::Of(engine);  // first, so it ticks before the panels it carries
  SandboxServices s;
  s.urls = Add<UrlOpener, SandboxUrlOpener>(engine, std::move(settings.urls));
  // The back key is offered in this order: the consent dialog, drawn above the ads, first.
  s.consent = Add<ConsentService, SandboxConsent>(engine);
  s.ads = Add<AdsService, SandboxAds>(engine, std::move(settings.ads));
  s.store = Add<PurchasingService, SandboxPurchasing>(engine, std::move(settings.store));
  s.analytics = Add<AnalyticsService, SandboxAnalytics>(engine, std::move(settings.analytics));
  return s;
}

}  // namespace engine::services
