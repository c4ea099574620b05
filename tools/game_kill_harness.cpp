// Kills the real game while a script plays it through a pipe, restarts it on the same save
// directory, and checks that the stage's progress after the restart is the progress after the
// last acknowledged command or after the one in flight: never a mix of the two.
//
//   game_kill_harness --escape PATH --script FILE [--until-line N] [--stage NAME]
//                     [--syscall-kills all|N] [--random-kills N] [--max-delay-us U]
//                     [--strace PATH] [--expect-mixes] [--seed S] [--work DIR] [-- GAME-ARGS]
//
// The script is an automation script (tests/e2e/*.script); its checks and screenshots are left
// out, and every `wait` is played one frame per command, so that each command of the run is at
// most one tap or one frame. A reference run records the progress (items, flags, saved slots)
// after every command and counts the game's rename and fsync calls. Then:
//  - syscall kills: for the n-th rename, and the n-th fsync, of the run (every one, or N spread
//    over them), the game runs under `strace -e inject=<call>:signal=KILL:when=n`, which kills it
//    as it enters that call;
//  - random kills: the script runs up to a random command, then SIGKILL after a random delay.
// Each command is acknowledged: the harness sends it followed by `tap? .ack` (which reaches
// nothing and prints one line) and waits for that line. Exit 0 when no restart showed a mix
// (with --expect-mixes: when at least one did, proof that the check catches a game that saves
// a tap in pieces), 1 otherwise, 2 for bad arguments, 3 when the reference run failed.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tools/game_process.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using tools::Game;

constexpr const char* kAck = "tap? .ack";
constexpr double kFrame = 1.0 / 60.0;

struct Options {
  fs::path escape;
  fs::path script;
  int untilLine = 0;  // 0: the whole script
  std::string stage = "Tarnwell";
  std::optional<int> syscallKills;  // nullopt: all
  bool syscallKillsGiven = false;
  int randomKills = 0;
  int maxDelayUs = 3000;
  std::string strace = "strace";
  bool expectMixes = false;
  uint64_t seed = 1;
  fs::path work;
  std::vector<std::string> gameArgs;
};

struct Command {
  std::string text;
  int line = 0;
};

[[noreturn]] void Usage(const std::string& why) {
  std::fprintf(stderr,
               "game_kill_harness: %s\nusage: game_kill_harness --escape PATH --script FILE "
               "[--until-line N] [--stage NAME] [--syscall-kills all|N] [--random-kills N] "
               "[--max-delay-us U] [--strace PATH] [--expect-mixes] [--seed S] [--work DIR] "
               "[-- GAME-ARGS]\n",
               why.c_str());
  std::exit(2);
}

int ParseCount(const std::string& option, const std::string& text) {
  char* end = nullptr;
  long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || value < 0 || value > 1000000)
    Usage(option + " takes a whole number");
  return static_cast<int>(value);
}

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--") {
      for (++i; i < argc; ++i) o.gameArgs.emplace_back(argv[i]);
      break;
    }
    if (arg == "--expect-mixes") {
      o.expectMixes = true;
      continue;
    }
    if (i + 1 >= argc) Usage(arg + " needs a value or is unknown");
    std::string v = argv[++i];
    if (arg == "--escape") {
      o.escape = v;
    } else if (arg == "--script") {
      o.script = v;
    } else if (arg == "--until-line") {
      o.untilLine = ParseCount(arg, v);
    } else if (arg == "--stage") {
      o.stage = v;
    } else if (arg == "--syscall-kills") {
      o.syscallKillsGiven = true;
      if (v != "all") o.syscallKills = ParseCount(arg, v);
    } else if (arg == "--random-kills") {
      o.randomKills = ParseCount(arg, v);
    } else if (arg == "--max-delay-us") {
      o.maxDelayUs = ParseCount(arg, v);
    } else if (arg == "--strace") {
      o.strace = v;
    } else if (arg == "--seed") {
      o.seed = static_cast<uint64_t>(ParseCount(arg, v));
    } else if (arg == "--work") {
      o.work = v;
    } else {
      Usage("unknown option " + arg);
    }
  }
  if (o.escape.empty() || o.script.empty()) Usage("--escape and --script are required");
  // Random kills alone when only they are asked for; by default a kill at every call.
  if (!o.syscallKillsGiven && o.randomKills > 0) o.syscallKills = 0;
  return o;
}

// The commands that change the game, each at most one tap or one frame; the script's first line
// "# args: ..." adds game options.
std::vector<Command> ReadScript(const Options& o, std::vector<std::string>& gameArgs) {
  std::ifstream in(o.script);
  if (!in) Usage("cannot read " + o.script.string());
  std::vector<Command> commands;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (o.untilLine > 0 && number > o.untilLine) break;
    if (number == 1 && line.rfind("# args:", 0) == 0) {
      std::istringstream words(line.substr(7));
      for (std::string w; words >> w;) gameArgs.push_back(w);
      continue;
    }
    std::istringstream words(line);
    std::string name;
    if (!(words >> name) || name[0] == '#') continue;
    if (name == "expect" || name == "screenshot" || name == "state" || name == "tap?") continue;
    if (name == "wait") {
      double seconds = 0;
      words >> seconds;
      long frames = std::lround(std::ceil(seconds / kFrame - 1e-9));
      for (long f = 0; f < frames; ++f) commands.push_back({"wait 0.01", number});
      continue;
    }
    commands.push_back({line, number});
  }
  return commands;
}

// What a restart must give back: the items, the flags and the saved slots.
json Progress(const json& state) {
  json progress = json::object();
  const json& p = state.contains("progress") ? state["progress"] : json::object();
  progress["items"] = p.value("items", json::object());
  progress["flags"] = p.value("flags", json::object());
  json slots = p.value("slots", json::array());
  if (slots.empty()) slots = json::array({nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
  progress["slots"] = slots;
  return progress;
}

json FreshProgress() { return Progress(json::object()); }

// What differs between two progress records, briefly.
std::string Difference(const json& expected, const json& actual) {
  std::string out;
  for (const char* part : {"items", "flags"}) {
    const json& e = expected[part];
    const json& a = actual[part];
    for (const auto& [key, value] : e.items()) {
      if (!a.contains(key) || a[key] != value)
        out += " " + key + " " + value.dump() + "->" + (a.contains(key) ? a[key].dump() : "none");
    }
    for (const auto& [key, value] : a.items()) {
      if (!e.contains(key)) out += " " + key + " none->" + value.dump();
    }
  }
  if (expected["slots"] != actual["slots"])
    out += " slots " + expected["slots"].dump() + "->" + actual["slots"].dump();
  return out.empty() ? " (equal)" : out;
}

class Harness {
 public:
  Harness(Options options) : o_(std::move(options)), rng_(o_.seed) {
    commands_ = ReadScript(o_, scriptArgs_);
    if (o_.work.empty()) {
      std::string pattern = (fs::temp_directory_path() / "game-kill-XXXXXX").string();
      if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::exit(5);
      }
      o_.work = pattern;
      ownWork_ = true;
    }
    fs::create_directories(o_.work);
  }
  ~Harness() {
    if (ownWork_) {
      std::error_code ec;
      fs::remove_all(o_.work, ec);
    }
  }

  std::vector<std::string> GameArgv(const fs::path& saveDir) const {
    std::vector<std::string> argv{o_.escape.string(), "--headless",    "--script", "-",
                                  "--save-dir",       saveDir.string()};
    argv.insert(argv.end(), scriptArgs_.begin(), scriptArgs_.end());
    argv.insert(argv.end(), o_.gameArgs.begin(), o_.gameArgs.end());
    return argv;
  }

  fs::path FreshSaveDir() {
    fs::path dir = o_.work / "save";
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    return dir;
  }

  // The progress after every command, and the calls to count kills by. False when it failed.
  bool Reference() {
    fs::path saveDir = FreshSaveDir();
    fs::path trace = o_.work / "reference.trace";
    std::vector<std::string> argv = GameArgv(saveDir);
    bool traced = WantsSyscallKills();
    if (traced) {
      argv.insert(argv.begin(),
                  {o_.strace, "-f", "-qq", "-o", trace.string(), "-e", "trace=rename,fsync"});
    }
    progress_.assign(1, FreshProgress());
    Game game(argv, o_.work / "reference.err");
    for (const Command& c : commands_) {
      std::optional<std::string> line;
      if (game.Send(c.text) && game.Send("state")) line = game.ReadLine();
      if (!line || line->empty() || (*line)[0] != '{') {
        std::fprintf(stderr, "reference run stopped at script line %d (%s); see %s\n", c.line,
                     c.text.c_str(), (o_.work / "reference.err").c_str());
        return false;
      }
      progress_.push_back(Progress(json::parse(*line)));
    }
    game.Finish();
    if (traced && !CountCalls(trace)) return false;
    changing_ = 0;
    for (size_t i = 1; i < progress_.size(); ++i) changing_ += progress_[i] != progress_[i - 1];
    return true;
  }

  bool WantsSyscallKills() const { return !o_.syscallKills || *o_.syscallKills > 0; }

  bool CountCalls(const fs::path& trace) {
    std::ifstream in(trace);
    std::string pid, call, firstPid;
    for (std::string line; std::getline(in, line);) {
      std::istringstream words(line);
      words >> pid >> call;
      if (call.rfind("rename(", 0) == 0) {
        ++renames_;
      } else if (call.rfind("fsync(", 0) == 0) {
        ++fsyncs_;
      } else {
        continue;
      }
      if (firstPid.empty()) firstPid = pid;
      // strace counts each thread's calls on their own: kills by number need one saving thread.
      if (pid != firstPid) {
        std::fprintf(stderr, "renames and fsyncs come from more than one thread\n");
        return false;
      }
    }
    return true;
  }

  // The restart: the stage scene on the same save directory, and what it loaded.
  std::optional<json> Restart(const fs::path& saveDir) {
    Game game(GameArgv(saveDir), o_.work / "restart.err");
    std::optional<std::string> line;
    if (game.Send("scene " + o_.stage) && game.Send("state")) line = game.ReadLine();
    game.Finish();
    if (!line || line->empty() || (*line)[0] != '{') return std::nullopt;
    return Progress(json::parse(*line));
  }

  // Judges one kill: `acked` commands were acknowledged, the next one was in flight when
  // `inFlight`.
  void Judge(const fs::path& saveDir, size_t acked, bool inFlight, const std::string& how) {
    ++kills_;
    std::optional<json> restarted = Restart(saveDir);
    if (!restarted) {
      ++restartFailures_;
      Report(how + ": the restart did not give a state line; see " +
             (o_.work / "restart.err").string());
      return;
    }
    if (*restarted == progress_[acked]) return;
    if (inFlight && acked + 1 < progress_.size() && *restarted == progress_[acked + 1]) {
      ++inFlightKept_;
      return;
    }
    ++mixes_;
    const Command* next = acked < commands_.size() ? &commands_[acked] : nullptr;
    Report(how + ", during script line " + (next ? std::to_string(next->line) : "-") + " (" +
           (next ? next->text : "after the last command") + "): against the last acknowledged" +
           Difference(progress_[acked], *restarted) +
           (inFlight && next
                ? "; against the one in flight" + Difference(progress_[acked + 1], *restarted)
                : ""));
  }

  void Report(const std::string& text) {
    if (reported_++ < 12) std::printf("  %s\n", text.c_str());
  }

  // Plays commands [from, to) one by one with acknowledgements; the number acknowledged.
  size_t Play(Game& game, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
      if (!game.Send(commands_[i].text) || !game.Send(kAck)) return i;
      if (!game.ReadLine()) return i;
    }
    return to;
  }

  void SyscallKill(const std::string& call, int n) {
    fs::path saveDir = FreshSaveDir();
    std::vector<std::string> argv = GameArgv(saveDir);
    // Only the main thread saves (the reference run checks it), so only it is traced.
    argv.insert(argv.begin(), {o_.strace, "-qq", "-o", "/dev/null", "-e", "trace=" + call, "-e",
                               "inject=" + call + ":signal=KILL:when=" + std::to_string(n)});
    Game game(argv, o_.work / "killed.err");
    // No need to wait for each acknowledgement here: the game runs the commands in order and
    // acknowledges each once it is done, so the count at the kill tells which one was in flight.
    std::thread writer([&] {
      for (const Command& c : commands_) {
        if (!game.Send(c.text + "\n" + kAck)) break;
      }
    });
    size_t acked = 0;
    while (game.ReadLine()) ++acked;
    writer.join();
    int status = game.Finish();
    bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!killed) {
      if (acked == commands_.size()) {
        ++missed_;  // the script ended before that call
      } else {
        ++restartFailures_;
        Report(call + " #" + std::to_string(n) + ": the game stopped without being killed; see " +
               (o_.work / "killed.err").string());
      }
      return;
    }
    Judge(saveDir, acked, acked < commands_.size(), "killed at " + call + " #" + std::to_string(n));
  }

  void RandomKill() {
    fs::path saveDir = FreshSaveDir();
    // Half the kills land in commands that change progress, where a mix could appear.
    std::vector<size_t> changing;
    for (size_t i = 0; i < commands_.size(); ++i)
      if (progress_[i + 1] != progress_[i]) changing.push_back(i);
    size_t target = (rng_() % 2 == 0 && !changing.empty()) ? changing[rng_() % changing.size()]
                                                           : rng_() % commands_.size();
    int delayUs = static_cast<int>(rng_() % static_cast<uint64_t>(o_.maxDelayUs + 1));
    Game game(GameArgv(saveDir), o_.work / "killed.err");
    size_t acked = Play(game, 0, target);
    if (acked == target && game.Send(commands_[target].text) && game.Send(kAck)) {
      std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
    }
    ::kill(game.Pid(), SIGKILL);
    // An acknowledgement may still be in the pipe.
    while (game.ReadLine()) ++acked;
    game.Finish();
    acked = std::min(acked, target + 1);
    Judge(saveDir, acked, acked == target, "random kill " + std::to_string(delayUs) + " us into");
  }

  // Evenly spread call numbers 1..count, at most `limit` of them.
  static std::vector<int> Spread(int count, std::optional<int> limit) {
    std::vector<int> out;
    if (!limit || *limit >= count) {
      for (int n = 1; n <= count; ++n) out.push_back(n);
      return out;
    }
    for (int k = 0; k < *limit; ++k)
      out.push_back(1 + static_cast<int>(static_cast<long long>(k) * count / *limit));
    return out;
  }

  int Run() {
    auto start = std::chrono::steady_clock::now();
    if (!Reference()) return 3;
    std::printf("script %s: %zu commands, %d of them change progress; %d renames, %d fsyncs\n",
                o_.script.filename().c_str(), commands_.size(), changing_, renames_, fsyncs_);
    if (WantsSyscallKills()) {
      for (int n : Spread(renames_, o_.syscallKills)) SyscallKill("rename", n);
      for (int n : Spread(fsyncs_, o_.syscallKills)) SyscallKill("fsync", n);
    }
    for (int i = 0; i < o_.randomKills; ++i) RandomKill();
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "%d kills in %.1f s: %d restarts showed a mix, %d kept the command in flight, %d failed "
        "restarts%s\n",
        kills_, seconds, mixes_, inFlightKept_, restartFailures_,
        missed_ ? (", " + std::to_string(missed_) + " calls past the end").c_str() : "");
    if (restartFailures_ > 0 || kills_ == 0) return 1;
    if (o_.expectMixes) {
      std::printf("expected mixes: %s\n", mixes_ > 0 ? "yes, the check catches them" : "NONE");
      return mixes_ > 0 ? 0 : 1;
    }
    return mixes_ == 0 ? 0 : 1;
  }

 private:
  Options o_;
  std::mt19937_64 rng_;
  std::vector<Command> commands_;
  std::vector<std::string> scriptArgs_;
  std::vector<json> progress_;  // [i]: after i commands
  bool ownWork_ = false;
  int renames_ = 0, fsyncs_ = 0, changing_ = 0;
  int kills_ = 0, mixes_ = 0, inFlightKept_ = 0, restartFailures_ = 0, missed_ = 0;
  int reported_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  ::signal(SIGPIPE, SIG_IGN);
  Harness harness(Parse(argc, argv));
  return harness.Run();
}
