// Kills a process that keeps saving, at random moments, and checks after every kill that a fresh
// load finds a readable file holding at least the last acknowledged save.
//
//   save_kill_harness --kills N [--writer durable|in-place] [--expect-failures FRACTION]
//                     [--max-delay-us U] [--seed S] [--dir DIR]
//
// Each round forks a saver: it loads the current state, reports "ready" on a pipe, then saves
// states 1, 2, 3, ... in turn (odd ones a 200-entry flag list, even ones the 6 inventory slots),
// writing each acknowledged number to the pipe. The driver waits a random delay after "ready",
// sends SIGKILL, reads the acknowledgements, then forks a loader that classifies what is on disk.
// Exit status 0 when the expectation holds: by default no unreadable file, no lost acknowledged
// save and no loader crash; with --expect-failures, at least that fraction of kills broke the
// file (proof that the check catches a careless writer) and still no loader crash.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/io/file_system.h"
#include "engine/io/key_value_store.h"
#include "engine/io/save_writer.h"
#include "tools/careless_writers.h"

namespace {

constexpr const char* kSavePath = "stage";
constexpr int32_t kUnreadable = -1;

struct Options {
  int kills = 300;
  bool inPlace = false;
  std::optional<double> expectFailures;
  int maxDelayUs = 4000;
  uint64_t seed = 1;
  std::filesystem::path dir;
};

// The value saved by save number k.
std::vector<int32_t> FlagsOf(int32_t k) {
  std::vector<int32_t> flags(200);
  for (size_t i = 0; i < flags.size(); ++i)
    flags[i] = static_cast<int32_t>(i * 2654435761u ^ static_cast<uint32_t>(k));
  flags[0] = k;
  flags[1] = INT32_MIN;
  flags[2] = INT32_MAX;
  return flags;
}
std::vector<int32_t> SlotsOf(int32_t k) { return {k, -1, k % 50, -1, -1, k % 7}; }

bool Save(engine::KeyValueStore& store, int32_t k) {
  return k % 2 == 1 ? store.SaveIntList("flag_status", FlagsOf(k), kSavePath)
                    : store.SaveIntList("item_belonging", SlotsOf(k), kSavePath);
}

bool AnyErrorLogged() {
  for (const engine::LogLine& line : engine::Log::Lines()) {
    if (line.level == engine::LogLevel::Error) return true;
  }
  return false;
}

// The number of the last save the file holds (0 for none), or kUnreadable when the store found
// damage or the content is no state the saver ever wrote.
int32_t LoadedState(engine::KeyValueStore& store) {
  std::optional<std::vector<int32_t>> flags = store.LoadIntList("flag_status", kSavePath);
  std::optional<std::vector<int32_t>> slots = store.LoadIntList("item_belonging", kSavePath);
  if (AnyErrorLogged()) return kUnreadable;
  int32_t lastFlags = flags && !flags->empty() ? (*flags)[0] : 0;
  int32_t lastSlots = slots && !slots->empty() ? (*slots)[0] : 0;
  if (flags && (lastFlags % 2 != 1 || *flags != FlagsOf(lastFlags))) return kUnreadable;
  if (slots && (lastSlots % 2 != 0 || lastSlots == 0 || *slots != SlotsOf(lastSlots)))
    return kUnreadable;
  int32_t last = std::max(lastFlags, lastSlots);
  // After save m the other list is the one of save m - 1 (none before save 2).
  int32_t other = std::min(lastFlags, lastSlots);
  if (last >= 2 && other != last - 1) return kUnreadable;
  if (last == 1 && slots) return kUnreadable;
  return last;
}

std::unique_ptr<engine::KeyValueStore> OpenStore(const Options& options, bool careless) {
  std::unique_ptr<engine::SaveWriter> writer;
  if (careless) {
    writer = std::make_unique<testing_support::InPlaceWriter>();
  } else {
    writer = std::make_unique<engine::DurableSaveWriter>();
  }
  return std::make_unique<engine::KeyValueStore>(
      options.dir, std::make_unique<engine::PosixFileSystem>(), std::move(writer));
}

void WriteAll(int fd, const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = ::write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) _exit(4);
    p += n;
    size -= static_cast<size_t>(n);
  }
}

[[noreturn]] void RunSaver(const Options& options, int ackFd) {
  std::unique_ptr<engine::KeyValueStore> store = OpenStore(options, options.inPlace);
  int32_t last = LoadedState(*store);
  if (last == kUnreadable) _exit(3);
  WriteAll(ackFd, "R", 1);
  for (int32_t k = last + 1;; ++k) {
    if (Save(*store, k)) WriteAll(ackFd, &k, sizeof k);
  }
}

[[noreturn]] void RunLoader(const Options& options, int resultFd) {
  std::unique_ptr<engine::KeyValueStore> store = OpenStore(options, false);
  int32_t state = LoadedState(*store);
  WriteAll(resultFd, &state, sizeof state);
  _exit(0);
}

// Reads until end of file; false on a read error.
bool ReadAll(int fd, std::string& out) {
  char buffer[4096];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    out.append(buffer, static_cast<size_t>(n));
  }
}

struct Tally {
  int kills = 0;
  int unreadable = 0;
  int lost = 0;
  int loaderCrashes = 0;
  int saverCrashes = 0;  // a saver that died before SIGKILL: its start-up load failed
  long long acknowledged = 0;
  int Broken() const { return unreadable + lost; }
};

// One round: start a saver, kill it, load. Returns false when the file is broken.
bool Round(const Options& options, std::mt19937_64& rng, int32_t& lastAcknowledged, Tally& tally) {
  int acks[2];
  if (::pipe(acks) != 0) std::exit(5);
  pid_t saver = ::fork();
  if (saver == 0) {
    ::close(acks[0]);
    RunSaver(options, acks[1]);
  }
  ::close(acks[1]);
  char ready = 0;
  bool started = ::read(acks[0], &ready, 1) == 1 && ready == 'R';
  if (started) {
    std::this_thread::sleep_for(
        std::chrono::microseconds(rng() % static_cast<uint64_t>(options.maxDelayUs + 1)));
  }
  ::kill(saver, SIGKILL);
  int status = 0;
  ::waitpid(saver, &status, 0);
  std::string reported;
  ReadAll(acks[0], reported);
  ::close(acks[0]);
  if (!started) ++tally.saverCrashes;
  ++tally.kills;
  size_t count = reported.size() / sizeof(int32_t);
  tally.acknowledged += static_cast<long long>(count);
  if (count > 0)
    std::memcpy(&lastAcknowledged, reported.data() + (count - 1) * sizeof(int32_t),
                sizeof(int32_t));

  int result[2];
  if (::pipe(result) != 0) std::exit(5);
  pid_t loader = ::fork();
  if (loader == 0) {
    ::close(result[0]);
    RunLoader(options, result[1]);
  }
  ::close(result[1]);
  std::string answer;
  ReadAll(result[0], answer);
  ::close(result[0]);
  ::waitpid(loader, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || answer.size() != sizeof(int32_t)) {
    ++tally.loaderCrashes;
    return false;
  }
  int32_t loaded;
  std::memcpy(&loaded, answer.data(), sizeof loaded);
  // At most two saves can be newer than the last one reported: one acknowledged but killed
  // before reporting, and one in flight.
  if (loaded == kUnreadable || loaded > lastAcknowledged + 2) {
    ++tally.unreadable;
    return false;
  }
  if (loaded < lastAcknowledged) {
    ++tally.lost;
    return false;
  }
  lastAcknowledged = loaded;
  return true;
}

void ClearDirectory(const std::filesystem::path& dir) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
    std::filesystem::remove(entry.path(), ec);
}

Options Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a value\n", arg.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--kills") {
      options.kills = std::atoi(value().c_str());
    } else if (arg == "--writer") {
      std::string w = value();
      if (w != "durable" && w != "in-place") {
        std::fprintf(stderr, "--writer is durable or in-place\n");
        std::exit(2);
      }
      options.inPlace = w == "in-place";
    } else if (arg == "--expect-failures") {
      options.expectFailures = std::atof(value().c_str());
    } else if (arg == "--max-delay-us") {
      options.maxDelayUs = std::atoi(value().c_str());
    } else if (arg == "--seed") {
      options.seed = std::strtoull(value().c_str(), nullptr, 10);
    } else if (arg == "--dir") {
      options.dir = value();
    } else {
      std::fprintf(stderr, "unknown argument %s\n", arg.c_str());
      std::exit(2);
    }
  }
  if (options.kills <= 0 || options.maxDelayUs < 0) {
    std::fprintf(stderr, "--kills must be positive and --max-delay-us not negative\n");
    std::exit(2);
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  Options options = Parse(argc, argv);
  bool ownDir = options.dir.empty();
  if (ownDir) {
    std::string pattern = (std::filesystem::temp_directory_path() / "save-kill-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::perror("mkdtemp");
      return 5;
    }
    options.dir = pattern;
  }
  std::filesystem::create_directories(options.dir);
  ClearDirectory(options.dir);

  std::mt19937_64 rng(options.seed);
  Tally tally;
  int32_t lastAcknowledged = 0;
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < options.kills; ++i) {
    if (!Round(options, rng, lastAcknowledged, tally)) {
      // Start over from an empty directory, so every kill is judged on its own.
      ClearDirectory(options.dir);
      lastAcknowledged = 0;
    }
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (ownDir) std::filesystem::remove_all(options.dir);

  std::printf(
      "%d kills of the %s writer in %.1f s: %d unreadable, %d lost acknowledged saves, %d loader "
      "crashes, "
      "%d savers that could not start; %lld saves acknowledged\n",
      tally.kills, options.inPlace ? "in-place" : "durable", seconds, tally.unreadable, tally.lost,
      tally.loaderCrashes, tally.saverCrashes, tally.acknowledged);
  if (tally.loaderCrashes > 0) return 1;
  if (options.expectFailures) {
    bool caught = tally.Broken() >= *options.expectFailures * tally.kills;
    std::printf("expected at least %.0f %% broken: %s (%.1f %%)\n", *options.expectFailures * 100,
                caught ? "yes" : "NO", 100.0 * tally.Broken() / tally.kills);
    return caught ? 0 : 1;
  }
  return tally.Broken() == 0 && tally.saverCrashes == 0 ? 0 : 1;
}
