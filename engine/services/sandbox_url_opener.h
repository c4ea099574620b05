// Opening addresses on the desktop: recorded in headless runs, handed to the desktop opener
// (xdg-open) in a window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/services/process_launcher.h"
#include "engine/services/url_opener.h"

namespace engine::services {

struct UrlOpenerSettings {
  // Whether accepted addresses are handed to the opener; by default only in a window (the
  // device profile is not headless).
  std::optional<bool> launch;
  std::string opener = "xdg-open";  // a path, or a name looked up in PATH
};

// Every accepted address is recorded; a launched one is the opener's single argument (an
// allowed address starts with its scheme, so it can never read as an option).
class SandboxUrlOpener : public UrlOpener {
 public:
  explicit SandboxUrlOpener(Engine& engine, UrlOpenerSettings settings = {});

  bool Open(std::string_view address) override;
  // Collects finished opener processes.
  void Tick(double) override { launcher_.Poll(); }

  // --- what tests and the automation driver read -------------------------------------------
  const std::vector<std::string>& Opened() const { return opened_; }
  const std::vector<std::string>& Refused() const { return refused_; }
  bool Launches() const { return launch_; }
  ProcessLauncher& Launcher() { return launcher_; }

 private:
  UrlOpenerSettings settings_;
  bool launch_;
  std::vector<std::string> opened_;
  std::vector<std::string> refused_;
  ProcessLauncher launcher_;
};

}  // namespace engine::services
