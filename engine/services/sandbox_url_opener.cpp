// Opening addresses on the desktop, or recording them in headless runs.
#include "engine/services/sandbox_url_opener.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cstdio>

#include "engine/core/log.h"

namespace engine::services {
namespace {

// The address as it may appear in a log line: control characters shown as \xNN.
std::string Printable(std::string_view address) {
  std::string out;
  for (char c : address.substr(0, 200)) {
    auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", u);
      out += escaped;
    } else {
      out += c;
    }
  }
  if (address.size() > 200) out += "...";
  return out;
}

}  // namespace

SandboxUrlOpener::SandboxUrlOpener(Engine& engine, UrlOpenerSettings settings)
    : settings_(std::move(settings)),
      launch_(settings_.launch.value_or(!engine.Profile().headless)) {}

bool SandboxUrlOpener::Open(std::string_view address) {
  if (!IsOpenableAddress(address)) {
    refused_.emplace_back(address);
    Log::Error("Refused to open '" + Printable(address) +
               "': only http, https, market and itms-apps addresses are opened");
    return false;
  }
  opened_.emplace_back(address);
  Log::Debug("Opening " + std::string(address));
  if (!launch_) return true;
#ifdef __EMSCRIPTEN__
  // In a browser page an address opens in a new tab, never in place of the game.
  EM_ASM({ window.open(UTF8ToString($0, $1), '_blank', 'noopener'); }, address.data(),
         address.size());
  return true;
#endif
  std::string error;
  if (!launcher_.Launch(settings_.opener, {std::string(address)}, &error)) {
    Log::Error("Could not open " + std::string(address) + ": " + error);
  }
  return true;
}

}  // namespace engine::services
