// A browser page starts no programs: every launch fails, and there is nothing to collect.
#include "engine/services/process_launcher.h"

#ifdef __EMSCRIPTEN__

namespace engine::services {

ProcessLauncher::~ProcessLauncher() = default;

bool ProcessLauncher::Launch(const std::string&, const std::vector<std::string>&,
                             std::string* error) {
  if (error) *error = "a browser page starts no programs";
  return false;
}

int ProcessLauncher::ReadExecError(int) { return 0; }

void ProcessLauncher::Poll() {}

bool ProcessLauncher::WaitForExits(std::chrono::milliseconds) const { return true; }

}  // namespace engine::services

#endif
