// Opening an address in the device's browser or store app, for addresses of allowed schemes.
#pragma once

#include <string_view>

#include "engine/core/engine.h"

namespace engine::services {

// Whether an address may be opened: its scheme (any case) is http, https, market or itms-apps,
// something follows "scheme://", and it holds no control characters. Everything else (file:,
// javascript:, intent:, a bare word) is refused.
bool IsOpenableAddress(std::string_view address);

// An engine system: reach it with Engine::Current()->System<UrlOpener>(). Main thread only.
class UrlOpener : public EngineSystem {
 public:
  // Opens the address when IsOpenableAddress; a refused one is logged and nothing happens.
  // Never blocks the frame. Returns whether the address was accepted.
  virtual bool Open(std::string_view address) = 0;
};

}  // namespace engine::services
