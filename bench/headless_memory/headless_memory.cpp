// Peak memory of a long headless run: the real game driven through a pipe by N commands that
// each play a sound (the title's language dialog opened and closed), once for 10,000 commands
// and once for 1,000,000. Memory must stay flat: the long run's peak within a few MB of the
// short one's. Exit 0 when it is, 1 when not, 5 when the game could not be run as planned.
//
//   headless_memory --escape build/escape --work DIR [--short N] [--long N] [--slack-kb KB]
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/game_process.h"

namespace {

namespace fs = std::filesystem;

struct Run {
  long peakKb = 0;
  bool ok = false;
  std::string why;
};

Run Measure(const std::string& escape, const fs::path& work, long commands) {
  const fs::path saves = work / ("saves_" + std::to_string(commands));
  fs::remove_all(saves);
  fs::create_directories(saves);
  tools::Game game({escape, "--headless", "--script", "-", "--save-dir", saves.string(),
                    "--system-language", "English"},
                   work / ("stderr_" + std::to_string(commands) + ".txt"));
  Run run;
  bool sent = game.Send("wait 1.5") && game.Send("tap Screen/Tarnwell") && game.Send("wait 1.5");
  for (long i = 0; sent && i < commands; i += 2) {
    sent = game.Send("tap Title/Screen/Language") &&
           game.Send("tap Title/Screen/LanguageDialog/Panel/Close");
  }
  sent = sent && game.Send("expect dialogs == []") && game.Send("expect screen == \"title\"") &&
         game.Send("state");
  std::optional<std::string> state = sent ? game.ReadLine() : std::nullopt;
  struct rusage usage {};
  int status = game.Finish(&usage);
  run.peakKb = usage.ru_maxrss;
  if (!sent || !state || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    run.why = "the game did not play the commands through (exit status " +
              std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + "; see " +
              (work / ("stderr_" + std::to_string(commands) + ".txt")).string() + ")";
    return run;
  }
  run.ok = true;
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  std::string escape;
  fs::path work;
  long shortRun = 10'000, longRun = 1'000'000, slackKb = 4096;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i], v = argv[i + 1];
    if (a == "--escape")
      escape = v;
    else if (a == "--work")
      work = v;
    else if (a == "--short")
      shortRun = std::stol(v);
    else if (a == "--long")
      longRun = std::stol(v);
    else if (a == "--slack-kb")
      slackKb = std::stol(v);
  }
  if (escape.empty() || work.empty()) {
    std::cerr << "usage: headless_memory --escape FILE --work DIR [--short N] [--long N] "
                 "[--slack-kb KB]\n";
    return 5;
  }
  fs::create_directories(work);
  Run a = Measure(escape, work, shortRun);
  Run b = a.ok ? Measure(escape, work, longRun) : Run{};
  if (!a.ok || !b.ok) {
    std::cerr << (a.ok ? b.why : a.why) << "\n";
    return 5;
  }
  std::cout << "peak resident memory: " << shortRun << " commands " << a.peakKb << " kB, "
            << longRun << " commands " << b.peakKb << " kB (" << (b.peakKb - a.peakKb)
            << " kB more; at most " << slackKb << " kB allowed)\n";
  return b.peakKb - a.peakKb <= slackKb ? 0 : 1;
}
