// The game in a browser page: the command line comes from the page, the content, font and saves
// from the page's file system (content and font packed, saves on the browser's persistent
// storage, which the page loads before this runs and writes back when asked).
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <emscripten.h>

#include "app/game_session.h"
#include "app/options.h"
#include "engine/automation/driver.h"
#include "engine/core/log.h"
#include "engine/ui/hit_test.h"

namespace {

// The running game, and the automation driver the page reaches through escape_command.
struct Page {
  explicit Page(const escape::AppOptions& options)
      : session(options), driver(session.Engine(), out, out) {
    session.InstallAutomation(driver);
    // `where PATH`: the canvas point a finger would touch to tap the object, so that a browser
    // test can tap it through the page's own input.
    driver.AddCommand("where", [](engine::Driver& d, const engine::ScriptCommand& cmd) {
      if (cmd.args.empty()) return std::string("where needs an object path");
      engine::GameObject* object = d.engine().FindByPath(cmd.args[0]);
      engine::Vec2 centre;
      if (!object || !object->ActiveInHierarchy() || !engine::CentreOf(d.engine(), object, centre))
        return "no visible object at " + cmd.args[0];
      d.out() << centre.x << " " << centre.y << std::endl;
      return std::string();
    });
  }
  escape::GameSession session;
  std::ostringstream out;
  engine::Driver driver;
  std::string reply;
};

std::unique_ptr<Page>& ThePage() {
  static std::unique_ptr<Page> page;
  return page;
}

}  // namespace

// One automation command (a line of a tests/e2e script); returns what it printed, then
// "error: ..." when it failed, or "quit" once the game has quit (as a script run ends there).
// Empty before the game started.
extern "C" EMSCRIPTEN_KEEPALIVE const char* escape_command(const char* line) {
  Page* page = ThePage().get();
  if (!page) return "";
  page->out.str("");
  const std::string error = page->driver.Execute(line ? line : "");
  page->reply = page->out.str();
  if (!error.empty()) page->reply += "error: " + error + "\n";
  if (page->session.Engine().QuitRequested()) page->reply += "quit\n";
  return page->reply.c_str();
}

int main(int argc, char** argv) {
  engine::Log::SetEcho(true);  // the browser's console shows why the game could not start
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  std::optional<escape::AppOptions> options = escape::ParseOptions(args, &error);
  if (!options || options->mode != escape::AppOptions::Mode::Window) {
    std::cerr << "escape: " << (options ? "the page runs the game window only" : error) << "\n";
    return 2;
  }
  ThePage() = std::make_unique<Page>(*options);
  const bool open = ThePage()->session.RunInBrowser(
      [] {
        EM_ASM({
          if (Module.escapeSavesWritten) Module.escapeSavesWritten();
        });
      },
      [] {
        EM_ASM({
          if (Module.escapeFirstFrame) Module.escapeFirstFrame();
        });
      });
  return open ? 0 : 1;
}
