// Plays the real game with its save directory on a small tmpfs, in a mount namespace of its own,
// fills that disk and checks what the player and the developer see:
//  - saves fail: the error is on standard error and in the state line's log, and the game shows
//    "Progress could not be saved";
//  - play goes on: the items picked up meanwhile are in the bar;
//  - once space returns, everything made meanwhile reaches the disk without a further tap: a
//    restart on the same directory loads it.
//
//   disk_full_check --escape PATH [--work DIR]
//
// Needs root (the mount); otherwise it says why and exits 77, which ctest reports as skipped.
// The tmpfs is unmounted and the work directory removed at the end. Exit 0 when every check
// held, 1 otherwise.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include "tools/game_process.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kSkipped = 77;
constexpr const char* kNotice = "Progress could not be saved";

// Each a few hundred bytes of progress; the disk holds a few pages.
const char* const kToTheGame[] = {"wait 1.5", "tap Screen/Tarnwell", "wait 1.5",
                                  "tap Title/Screen/Start", "wait 2.5"};
const char* const kWhileFull[] = {"tap Game/Screen/Play/Views/01/UmbrellaStand",
                                  "tap Game/Screen/Play/Views/01_02/Bone"};
const char* const kStillFull[] = {
    "arrow down", "arrow left", "tap Game/Screen/Play/Views/03/Bookshelf",
    "tap Game/Screen/Play/Views/03_02/Books", "tap Game/Screen/Play/Views/03_02/Envelope"};

class Check {
 public:
  void That(bool ok, const std::string& what) {
    std::printf("  %s %s\n", ok ? "ok  " : "FAIL", what.c_str());
    failed_ |= !ok;
  }
  bool Failed() const { return failed_; }

 private:
  bool failed_ = false;
};

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Sends the commands, then `state`; the state line, or null when the game stopped.
json Play(tools::Game& game, const std::vector<std::string>& commands) {
  for (const std::string& c : commands) {
    if (!game.Send(c)) return nullptr;
  }
  if (!game.Send("state")) return nullptr;
  std::optional<std::string> line = game.ReadLine();
  if (!line || line->empty() || (*line)[0] != '{') return nullptr;
  return json::parse(*line);
}

template <size_t N>
std::vector<std::string> Lines(const char* const (&commands)[N]) {
  return {commands, commands + N};
}

bool Contains(const json& list, const std::string& fragment) {
  if (!list.is_array()) return false;
  for (const json& e : list) {
    if (e.is_string() && e.get<std::string>().find(fragment) != std::string::npos) return true;
  }
  return false;
}

json Progress(const json& state) {
  return {{"items", state["progress"]["items"]},
          {"flags", state["progress"]["flags"]},
          {"slots", state["progress"]["slots"]}};
}

// Fills the disk to its last byte.
void Fill(const fs::path& file) {
  FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return;
  std::vector<char> block(4096, 'x');
  std::setvbuf(out, nullptr, _IONBF, 0);
  while (std::fwrite(block.data(), 1, block.size(), out) == block.size()) {
  }
  for (size_t n = 2048; n > 0; n /= 2) {
    while (std::fwrite(block.data(), 1, n, out) == n) {
    }
  }
  std::fclose(out);
}

int Run(const fs::path& escape, const fs::path& work) {
  const fs::path disk = work / "disk";
  fs::create_directories(disk);
  if (::mount("escape-full-disk", disk.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=128k") != 0) {
    std::printf("skipped: cannot mount a tmpfs (%s)\n", std::strerror(errno));
    return kSkipped;
  }
  const fs::path saveDir = disk / "save";
  fs::create_directories(saveDir);
  const std::vector<std::string> argv{
      escape.string(), "--headless",     "--script",          "-",
      "--save-dir",    saveDir.string(), "--system-language", "English"};
  Check check;

  tools::Game game(argv, work / "game.err");
  json state = Play(game, Lines(kToTheGame));
  check.That(state.is_object() && state["screen"] == "game", "the game screen is shown");

  Fill(disk / "filler");
  state = Play(game, Lines(kWhileFull));
  check.That(state.is_object(), "the game runs on with a full disk");
  if (!state.is_object()) return 1;
  check.That(state["progress"]["items"].value("Item015", "") == "Belonging",
             "the bone is picked up although it cannot be saved");
  check.That(Contains(state["texts"], kNotice),
             "the notice \"" + std::string(kNotice) + "\" shows");
  check.That(Contains(state["log"], "[error] save store: could not save \"tarnwell\""),
             "the state line's log carries the error with its level");
  check.That(!Contains(state["tappable"], "SaveNotice"), "the notice takes no tap");

  state = Play(game, Lines(kStillFull));
  check.That(state.is_object() && state["progress"]["items"].value("Item001", "") == "Belonging",
             "play goes on: the envelope is picked up too");
  if (!state.is_object()) return 1;
  const json madeWhileFull = Progress(state);
  const std::string onDiskWhileFull = ReadFile(saveDir / "tarnwell.json");
  check.That(onDiskWhileFull.find("\"item_status\"") != std::string::npos &&
                 onDiskWhileFull.find("[-1,-1,-1,-1,-1,-1]") != std::string::npos,
             "while the disk is full the save file still holds the empty bar");

  // Space returns; no tap from here on.
  fs::remove(disk / "filler");
  state = Play(game, {"wait 10"});
  check.That(state.is_object() && Progress(state) == madeWhileFull, "nothing was tapped since");
  game.Finish();
  const std::string err = ReadFile(work / "game.err");
  check.That(err.find("[error] save store: could not save \"tarnwell\"") != std::string::npos,
             "standard error carries the error");
  check.That(err.find("No space left on device") != std::string::npos, "the error names the cause");

  tools::Game restarted(argv, work / "restart.err");
  state = Play(restarted, {"scene Tarnwell"});
  restarted.Finish();
  check.That(state.is_object() && Progress(state) == madeWhileFull,
             "after space returned, a restart loads everything made while the disk was full");
  if (state.is_object() && Progress(state) != madeWhileFull) {
    std::printf("    made: %s\n    loaded: %s\n", madeWhileFull.dump().c_str(),
                Progress(state).dump().c_str());
  }
  ::umount2(disk.c_str(), MNT_DETACH);
  return check.Failed() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path escape, work;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string arg = argv[i];
    if (arg == "--escape") {
      escape = argv[i + 1];
    } else if (arg == "--work") {
      work = argv[i + 1];
    } else {
      std::fprintf(stderr, "usage: disk_full_check --escape PATH [--work DIR]\n");
      return 2;
    }
  }
  if (escape.empty() || argc % 2 == 0) {
    std::fprintf(stderr, "usage: disk_full_check --escape PATH [--work DIR]\n");
    return 2;
  }
  if (::geteuid() != 0) {
    std::printf("skipped: the disk-full check mounts a small tmpfs, which needs root\n");
    return kSkipped;
  }
  // A mount namespace of our own: the tmpfs is seen by this process and the game only, and goes
  // with them whatever happens.
  if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr)) {
    std::printf("skipped: no mount namespace of its own (%s)\n", std::strerror(errno));
    return kSkipped;
  }
  ::signal(SIGPIPE, SIG_IGN);
  if (work.empty())
    work = fs::temp_directory_path() / ("escape-disk-full-" + std::to_string(getpid()));
  std::error_code ec;
  fs::remove_all(work, ec);
  int result = Run(fs::absolute(escape), work);
  fs::remove_all(work, ec);
  std::printf("disk-full check: %s\n", result == 0          ? "passed"
                                       : result == kSkipped ? "skipped"
                                                            : "FAILED");
  return result;
}
