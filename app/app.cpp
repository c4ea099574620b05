// The application: parses the command line, builds the engine with its systems, and runs the
// window, a headless script, or one of the content tools.
#include "app/app.h"

#include <fstream>
#include <iostream>

#include <malloc.h>

#include "app/game_session.h"
#include "app/options.h"
#include "app/solver/stage_solver.h"
#include "engine/automation/driver.h"
#include "engine/core/log.h"
#include "engine/data/registry.h"

namespace escape {
namespace {

int RunHeadless(const AppOptions& options) {
  // What goes wrong (a save that failed, a scene refused) is seen without asking for the log.
  engine::Log::SetEchoFrom(engine::LogLevel::Warning);
  GameSession session(options);
  engine::Driver driver(session.Engine(), std::cout, std::cerr);
  session.InstallAutomation(driver);
  if (options.script == "-") return driver.Run(std::cin);
  std::ifstream script(options.script);
  if (!script) {
    std::cerr << "cannot read script " << options.script << std::endl;
    return 2;
  }
  return driver.Run(script);
}

}  // namespace

int RunApp(int argc, char** argv) {
  // Pictures come and go in blocks of megabytes (a view's layers, made on several threads; a
  // screenshot's rows): past 256 KiB a block is mapped on its own, so that freeing it gives the
  // memory back at once instead of leaving it in the allocator's pool of the thread that made it.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  std::optional<AppOptions> options = ParseOptions(args, &error);
  if (!options) {
    std::cerr << "escape: " << error << "\n" << UsageText();
    return 2;
  }
  if (std::string problem = PathProblem(*options); !problem.empty()) {
    std::cerr << "escape: " << problem << "\n";
    return 2;
  }
  switch (options->mode) {
    case AppOptions::Mode::Help:
      std::cout << UsageText();
      return 0;
    case AppOptions::Mode::Version:
      std::cout << "escape " << ESCAPE_VERSION << " (" << GameSession::LibraryVersions() << ")\n";
      return 0;
    case AppOptions::Mode::ListComponents: {
      engine::ComponentRegistry registry;
      GameSession::Register(registry);
      for (const std::string& name : registry.Names()) std::cout << name << "\n";
      return 0;
    }
    case AppOptions::Mode::ValidateContent: {
      std::vector<std::string> errors =
          GameSession::ValidateContent(options->profile.contentDir, options->fontPath);
      for (const std::string& e : errors) std::cerr << e << "\n";
      if (!errors.empty()) {
        std::cerr << errors.size() << " content error(s)\n";
        return 1;
      }
      std::cout << "content ok\n";
      return 0;
    }
    case AppOptions::Mode::Solve: {
      solver::SolveResult result = solver::Solve(*options);
      std::cout << solver::Report(result, options->solveStage);
      if (!options->solveScriptOut.empty() && result.cleared) {
        std::ofstream script(options->solveScriptOut);
        script << solver::ClearScript(result, options->solveStage);
        if (!script) {
          std::cerr << "cannot write " << options->solveScriptOut << std::endl;
          return 2;
        }
        std::cout << "the way to the clear: " << options->solveScriptOut.string() << "\n";
      }
      return solver::ExitStatus(result);
    }
    case AppOptions::Mode::Headless:
      return RunHeadless(*options);
    case AppOptions::Mode::Window: {
      engine::Log::SetEcho(true);  // a desktop player sees why a window could not open
      return GameSession::PlayInWindow(*options);
    }
  }
  return 0;
}

}  // namespace escape
