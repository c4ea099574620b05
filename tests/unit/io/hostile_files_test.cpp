// Hostile files in the save directory, on the real file system: what is not a regular file is
// never read or waited on, nothing is ever written through a link, a file of the right checksum
// but the wrong shape is damaged. One row per case: what is planted, what the store loads, whether
// a save works, what the log says, and what the disk holds afterwards.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/io/key_value_store.h"
#include "engine/io/save_file_format.h"
#include "game/progress/save_schemas.h"
#include "tests/unit/io/store_test_support.h"
#include "tests/unit/test_support.h"

using namespace engine;
using testing_support::KeysOf;
using testing_support::LoadEntries;
using testing_support::ReadBytes;
using testing_support::StageEntries;
using testing_support::TempDir;
using testing_support::WriteBytes;
namespace fs = std::filesystem;

namespace {

// Drives a store over planted files and compares what it loads, saves, logs and leaves on disk
// with a table of rows. Each row gets two fresh directories; its plant function fills them before
// RunRow opens a store, loads, saves, reopens and then asks the row's after function. Loading runs
// under FinishesUnblocked, which turns a read stuck on a FIFO into a reported failure instead of a
// hung test. Read-only rows go through RunReadOnly, which as root does the same run in a child
// process and passes the failures back as text.
const std::vector<int32_t> kNewFlags(200, 7);

// Dereferenced unchecked, so the entries must be ones that can be encoded. Rows compare these
// bytes with the disk, which relies on equal entries encoding to equal bytes.
std::string FileOf(const SaveEntries& entries) { return *EncodeSaveFile(entries); }

struct Place {
  fs::path dir;      // the save directory
  fs::path outside;  // somewhere else, which nothing may touch
  fs::path main() const { return dir / "stage.json"; }
  fs::path backup() const { return dir / "stage.json.bak"; }
  fs::path temp() const { return dir / "stage.json.tmp"; }
};

// Stands for contents in RunRow: StageEntries(2) for kMain, StageEntries(1) for kBackup. A row has
// to plant its good copies with those numbers.
enum class Loads { kMain, kBackup, kNothing };

struct Row {
  const char* name;
  std::function<void(const Place&)> plant;
  Loads loads;
  bool saveWorks;
  // Must not be null, since RunRow looks at its first character. The count of one covers the load,
  // the save and the reopened store together.
  const char* logged;  // a fragment of the one error line; empty: no error
  // What must hold on disk after the save; an empty answer when it does.
  std::function<std::string(const Place&)> after;
  bool readOnly = false;
};

// lstat judges the link itself, so a link to a regular file is not S_IFREG here. A path that is
// missing gives false for any type.
bool IsA(const fs::path& p, mode_t type) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == type;
}

std::string Expect(bool ok, const std::string& what) { return ok ? "" : what + "; "; }

void GoodPair(const Place& p) {
  WriteBytes(p.main(), FileOf(StageEntries(2)));
  WriteBytes(p.backup(), FileOf(StageEntries(1)));
}

const Row kRows[] = {
    {"a FIFO as the save file",
     [](const Place& p) {
       WriteBytes(p.backup(), FileOf(StageEntries(1)));
       ::mkfifo(p.main().c_str(), 0644);
     },
     Loads::kBackup, true, "it is a FIFO, not a save file",
     [](const Place& p) {
       // The save has landed by now. The FIFO was moved aside and not rotated, so the backup still
       // holds the last good copy, StageEntries(1).
       return Expect(IsA(p.dir / "stage.json.damaged-1", S_IFIFO), "the FIFO is not kept aside") +
              Expect(ReadBytes(p.backup()) == FileOf(StageEntries(1)), "the backup changed");
     }},
    {"a FIFO as the backup",
     [](const Place& p) {
       WriteBytes(p.main(), FileOf(StageEntries(2)));
       ::mkfifo(p.backup().c_str(), 0644);
     },
     Loads::kMain, true, "the backup is damaged (it is a FIFO",
     [](const Place& p) {
       // Here the main file was good, so the save rotates it: StageEntries(2) takes the place of
       // the FIFO.
       return Expect(ReadBytes(p.backup()) == FileOf(StageEntries(2)),
                     "the old save file is not the backup");
     }},
    {"a symbolic link as the temporary file",
     [](const Place& p) {
       GoodPair(p);
       WriteBytes(p.outside / "precious", "not a save file");
       fs::create_symlink(p.outside / "precious", p.temp());
     },
     Loads::kMain, true, "",
     [](const Place& p) {
       return Expect(ReadBytes(p.outside / "precious") == "not a save file",
                     "the save wrote through the link") +
              Expect(IsA(p.main(), S_IFREG), "the save file is no regular file") +
              Expect(!fs::exists(fs::symlink_status(p.temp())), "a temporary file is left");
     }},
    {"a symbolic link as the save file",
     [](const Place& p) {
       // The target is a valid save with contents of its own: a store that followed the link would
       // load StageEntries(3), not the expected StageEntries(1).
       WriteBytes(p.outside / "elsewhere.json", FileOf(StageEntries(3)));
       fs::create_symlink(p.outside / "elsewhere.json", p.main());
       WriteBytes(p.backup(), FileOf(StageEntries(1)));
     },
     Loads::kBackup, true, "it is a symbolic link, not a save file",
     [](const Place& p) {
       return Expect(ReadBytes(p.outside / "elsewhere.json") == FileOf(StageEntries(3)),
                     "the link's target changed") +
              Expect(IsA(p.main(), S_IFREG), "the save file is no regular file");
     }},
    {"wrong types under a good checksum",
     [](const Place& p) {
       SaveEntries wrong = StageEntries(2);
       // FileOf computes the checksum over the wrong entries, so the checksum holds and only the
       // schema can reject the file.
       wrong["item_status"] = std::string("every item");
       WriteBytes(p.main(), FileOf(wrong));
       WriteBytes(p.backup(), FileOf(StageEntries(1)));
     },
     Loads::kBackup, true,
     "does not match its schema: entry \"item_status\" holds a text where a list of 100 numbers",
     [](const Place& p) {
       return Expect(ReadBytes(p.backup()) == FileOf(StageEntries(1)),
                     "the good backup was rotated away");
     }},
    {"a list of the wrong length under a good checksum",
     [](const Place& p) {
       SaveEntries wrong = StageEntries(2);
       wrong["item_belonging"] = std::vector<int32_t>(7, -1);
       WriteBytes(p.main(), FileOf(wrong));
       WriteBytes(p.backup(), FileOf(StageEntries(1)));
     },
     Loads::kBackup, true, "holds a list of 7 numbers where a list of 6 numbers belongs",
     [](const Place& p) {
       return Expect(ReadBytes(p.backup()) == FileOf(StageEntries(1)),
                     "the good backup was rotated away");
     }},
    {"a directory in place of the save file",
     [](const Place& p) {
       fs::create_directory(p.main());
       // A file inside tells a directory moved whole from one that was removed or made anew.
       WriteBytes(p.main() / "inside", "kept");
       WriteBytes(p.backup(), FileOf(StageEntries(1)));
     },
     Loads::kBackup, true, "it is a directory, not a save file",
     [](const Place& p) {
       return Expect(ReadBytes(p.dir / "stage.json.damaged-1" / "inside") == "kept",
                     "the directory is not kept aside whole");
     }},
    {"a directory in place of the temporary file",
     [](const Place& p) {
       GoodPair(p);
       fs::create_directory(p.temp());
     },
     Loads::kMain, false, "could not create the temporary file (Is a directory)",
     [](const Place& p) {
       return Expect(ReadBytes(p.main()) == FileOf(StageEntries(2)), "the save file changed") +
              Expect(IsA(p.temp(), S_IFDIR), "the directory is gone");
     }},
    {"a read-only save directory", GoodPair, Loads::kMain, false, "could not save \"stage\"",
     [](const Place& p) {
       return Expect(ReadBytes(p.main()) == FileOf(StageEntries(2)), "the save file changed") +
              Expect(ReadBytes(p.backup()) == FileOf(StageEntries(1)), "the backup changed");
     },
     true},
};

// Runs `body` and breaks the deadlock should it block on a FIFO of `dir` (then it has failed).
bool FinishesUnblocked(const fs::path& dir, const std::function<void()>& body) {
  std::mutex m;
  std::condition_variable done;
  bool finished = false;
  std::thread worker([&] {
    body();
    std::lock_guard lock(m);
    finished = true;
    done.notify_one();
  });
  bool blocked = false;
  {
    std::unique_lock lock(m);
    // wait_for returns false only when 20 seconds pass with finished still unset. The loop then
    // repeats, because the body may block again on the same or another FIFO after being released.
    while (!done.wait_for(lock, std::chrono::seconds(20), [&] { return finished; })) {
      blocked = true;
      // The worker needs this mutex to report that it is done, so it is not held while the
      // directory is walked.
      lock.unlock();
      // With the error_code, a directory that cannot be opened does not throw here; unwinding past
      // the joinable thread would terminate the process.
      std::error_code ec;
      for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (!IsA(entry.path(), S_IFIFO)) continue;
        // Without a reader the non-blocking open fails with ENXIO instead of waiting, so this
        // thread does not get stuck as well.
        int fd = ::open(entry.path().c_str(), O_WRONLY | O_NONBLOCK);  // the reader gets its EOF
        if (fd >= 0) ::close(fd);
      }
      lock.lock();
    }
  }
  worker.join();
  return !blocked;
}

// Every broken promise of one row; empty when all held.
std::vector<std::string> RunRow(const Row& row, const Place& p) {
  std::vector<std::string> broken;
  auto check = [&](bool ok, const std::string& what) {
    if (!ok) broken.push_back(what);
  };
  Log::Clear();
  KeyValueStore store(p.dir);
  // Has to precede the first load: the rows with a good checksum are refused by this schema.
  store.SetSchema("stage", escape::StageSaveSchema());
  SaveEntries loaded;
  bool unblocked = FinishesUnblocked(
      p.dir, [&] { loaded = LoadEntries(store, "stage", KeysOf(StageEntries(1))); });
  check(unblocked, "loading blocked");
  SaveEntries expected = row.loads == Loads::kMain     ? StageEntries(2)
                         : row.loads == Loads::kBackup ? StageEntries(1)
                                                       : SaveEntries{};
  check(loaded == expected, "loads the wrong copy");

  bool saved = store.SaveIntList("flag_status", kNewFlags, "stage");
  check(saved == row.saveWorks, saved ? "the save worked" : "the save failed");
  if (saved) {
    // The first store could answer from memory; a new one has to read the file.
    KeyValueStore restarted(p.dir);
    check(restarted.LoadIntList("flag_status", "stage") == kNewFlags, "the save did not land");
  }
  size_t errors = testing_support::ErrorLines();
  if (*row.logged) {
    check(errors == 1, std::to_string(errors) + " error lines instead of one");
    check(Log::Contains(row.logged), std::string("no error saying \"") + row.logged + "\"");
  } else {
    check(errors == 0, "an error was logged");
  }
  if (std::string after = row.after(p); !after.empty()) broken.push_back(after);
  return broken;
}

// A read-only directory, for root too: a read-only bind mount in a mount namespace of a child.
std::vector<std::string> RunReadOnly(const Row& row, const Place& p) {
  // Permission bits stop an ordinary user, but root writes past them and needs the mount.
  if (::geteuid() != 0) {
    ::chmod(p.dir.c_str(), 0555);
    std::vector<std::string> broken = RunRow(row, p);
    ::chmod(p.dir.c_str(), 0755);
    return broken;
  }
  int channel[2];
  if (::pipe(channel) != 0) return {"no pipe"};
  pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    std::string report;
    // The order matters: a namespace of its own, then private propagation so that no mount reaches
    // the parent's, then a bind that makes the directory a mount point, and only then the
    // read-only remount, as a plain bind ignores that flag. The chain stops at the first failure,
    // so errno is that call's.
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) ||
        ::mount(p.dir.c_str(), p.dir.c_str(), nullptr, MS_BIND, nullptr) ||
        ::mount(nullptr, p.dir.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr)) {
      report = "skipped: no read-only mount (" + std::string(std::strerror(errno)) + ")";
    } else {
      for (const std::string& b : RunRow(row, p)) report += b + "\n";
    }
    if (::write(channel[1], report.data(), report.size()) < 0) _exit(2);
    // _exit skips the exit handlers and destructors that belong to the parent and would otherwise
    // run a second time in this copy of the process.
    _exit(0);
  }
  ::close(channel[1]);
  std::string report;
  char buffer[512];
  // Ends when every write end is closed, hence the close above. Reading before waitpid keeps a
  // long report from filling the pipe and stalling both processes.
  for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
    report.append(buffer, static_cast<size_t>(n));
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // A crashed child may have sent nothing, which would read as success.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {"the child failed"};
  if (report.rfind("skipped:", 0) == 0) {
    std::printf("%s\n", report.c_str());
    return {};
  }
  std::vector<std::string> broken;
  // Each message ends in a newline: for "a\nb\n" the loop takes "a" at 0 and "b" at 2, then finds
  // nothing from 4 and stops.
  for (size_t at = 0, end; (end = report.find('\n', at)) != std::string::npos; at = end + 1)
    broken.push_back(report.substr(at, end - at));
  return broken;
}

TEST(HostileFiles, EachIsRefusedAsItsRowSays) {
  for (const Row& row : kRows) {
    // New directories for each row, so that no planted file or set-aside copy reaches the next;
    // the name damaged-1 depends on that.
    TempDir dir, outside;
    Place place{dir.path(), outside.path()};
    row.plant(place);
    std::vector<std::string> broken = row.readOnly ? RunReadOnly(row, place) : RunRow(row, place);
    for (const std::string& b : broken) ADD_FAILURE() << row.name << ": " << b;
  }
}

TEST(HostileFiles, ADeviceIsNeverOpened) {
  TempDir dir;
  const fs::path main = dir.path() / "stage.json";
  // /dev/zero would feed a reader without end; only root may make one.
  if (::mknod(main.c_str(), S_IFCHR | 0644, makedev(1, 5)) != 0)
    GTEST_SKIP() << "making a device needs root";
  Log::Clear();
  KeyValueStore store(dir.path());
  EXPECT_FALSE(store.KeyExists("flag_status", "stage"));
  EXPECT_TRUE(Log::Contains("it is a device, not a save file"));
  EXPECT_TRUE(store.SaveIntList("flag_status", kNewFlags, "stage"));
  EXPECT_TRUE(IsA(main, S_IFREG));
}

TEST(HostileFiles, ASubdirectoryThatIsALinkTakesNoSave) {
  TempDir dir, outside;
  // If the link were followed, sub/stage would end up in outside, which is why that directory must
  // stay empty.
  fs::create_directory_symlink(outside.path(), dir.path() / "sub");
  Log::Clear();
  KeyValueStore store(dir.path());
  EXPECT_FALSE(store.SaveBool("cleared", true, "sub/stage"));
  EXPECT_TRUE(fs::is_empty(outside.path())) << "nothing was written through the link";
  EXPECT_TRUE(Log::Contains("Not a directory"));
}

}  // namespace
