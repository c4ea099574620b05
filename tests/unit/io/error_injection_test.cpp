// Failing every call of a save in turn, once and from then on, with EIO, ENOSPC and EACCES: the
// save reports false, the previous file survives byte for byte, the log gets one line per run of
// failures, and the next good save leaves no temporary file behind. A careless writer fails this.
#include <functional>

#include <gtest/gtest.h>

#include "engine/io/file_system.h"
#include "engine/io/key_value_store.h"
#include "engine/io/save_writer.h"
#include "tests/unit/io/fault_injecting_file_system.h"
#include "tests/unit/io/store_test_support.h"
#include "tests/unit/test_support.h"
#include "tools/careless_writers.h"

using namespace engine;
using testing_support::ErrorLines;
using testing_support::FaultInjectingFileSystem;
using testing_support::KeysOf;
using testing_support::ListNames;
using testing_support::LoadEntries;
using testing_support::ReadBytes;
using testing_support::SaveValueTo;
using testing_support::StageEntries;
using testing_support::TempDir;

namespace {

const std::vector<int32_t> kNewFlags(200, 7);
const std::vector<int32_t> kLaterFlags(200, 9);

struct Scenario {
  std::errc code;
  const char* name;
};

const Scenario kErrors[] = {{std::errc::io_error, "EIO"},
                            {std::errc::no_space_on_device, "ENOSPC"},
                            {std::errc::permission_denied, "EACCES"}};

using WriterFactory = std::function<std::unique_ptr<SaveWriter>()>;

std::unique_ptr<SaveWriter> Durable() { return std::make_unique<DurableSaveWriter>(); }

// A save directory holding a main file and a backup, made by the real store.
struct SavedStage {
  SavedStage() {
    KeyValueStore store(dir.path());
    for (int variant : {1, 2}) {
      for (const auto& [key, value] : StageEntries(variant))
        EXPECT_TRUE(SaveValueTo(store, key, value, "stage"));
    }
    previousMain = ReadBytes(dir.path() / "stage.json");
  }
  SaveEntries LoadAfterRestart() const {
    KeyValueStore store(dir.path());
    return LoadEntries(store, "stage", KeysOf(StageEntries(2)));
  }
  TempDir dir;
  std::string previousMain;
};

SaveEntries WithFlags(const std::vector<int32_t>& flags) {
  SaveEntries entries = StageEntries(2);
  entries["flag_status"] = flags;
  return entries;
}

// Every broken promise, described; empty when all held.
class Violations {
 public:
  void Check(bool ok, const std::string& what) {
    if (!ok) list_.push_back(what);
  }
  const std::vector<std::string>& List() const { return list_; }

 private:
  std::vector<std::string> list_;
};

// Fails call `n` of the first save of a freshly started store and checks every promise.
void InjectOne(const WriterFactory& writer, const Scenario& error, bool persistent, int n,
               Violations& v) {
  const std::string label =
      std::string(error.name) + (persistent ? " from call " : " at call ") + std::to_string(n);
  SavedStage stage;
  Log::Clear();
  auto faults = std::make_unique<FaultInjectingFileSystem>(std::make_unique<PosixFileSystem>());
  FaultInjectingFileSystem* fs = faults.get();
  KeyValueStore store(stage.dir.path(), std::move(faults), writer());
  fs->FailCall(n, error.code, persistent);

  bool saved = true;
  try {
    saved = store.SaveIntList("flag_status", kNewFlags, "stage");
  } catch (...) {
    v.Check(false, label + ": Save threw");
  }
  if (saved) {
    // Only a call the save can do without (reading the backup beside a good main file) may fail
    // without failing the save; then the save must be real.
    v.Check(!persistent, label + ": reported success while every call failed");
    v.Check(stage.LoadAfterRestart() == WithFlags(kNewFlags),
            label + ": reported success but did not save");
    return;
  }
  v.Check(ErrorLines() == 1,
          label + ": " + std::to_string(ErrorLines()) + " error lines for one failure");
  if (persistent) {
    for (int again = 0; again < 3; ++again) store.SaveIntList("flag_status", kNewFlags, "stage");
    v.Check(ErrorLines() == 1, label + ": more than one error line for a run of failures");
  }

  // The previous file survives byte for byte and loads.
  std::string main = ReadBytes(stage.dir.path() / "stage.json");
  std::string backup = ReadBytes(stage.dir.path() / "stage.json.bak");
  SaveEntries loaded = stage.LoadAfterRestart();
  if (!persistent) {
    v.Check(main == stage.previousMain, label + ": the main file changed although the save failed");
    v.Check(loaded == StageEntries(2), label + ": a restart does not load the previous state");
    v.Check(LoadEntries(store, "stage", KeysOf(StageEntries(2))) == StageEntries(2),
            label + ": the failing store does not answer what the disk holds");
  } else {
    // From the last rename on the undo fails too: the old file then survives as the backup.
    v.Check(main == stage.previousMain || backup == stage.previousMain,
            label + ": the previous file is gone");
    v.Check(loaded == StageEntries(2) || loaded == WithFlags(kNewFlags),
            label + ": a restart loads neither state");
  }

  // Play goes on: the next change saves and leaves no temporary file; a later failure is logged
  // again, as a new run.
  fs->Heal();
  v.Check(store.SaveIntList("flag_status", kLaterFlags, "stage"), label + ": the next save failed");
  std::vector<std::string> names = ListNames(stage.dir.path());
  v.Check(std::find(names.begin(), names.end(), "stage.json.tmp") == names.end(),
          label + ": a temporary file stayed after the next good save");
  v.Check(stage.LoadAfterRestart() == WithFlags(kLaterFlags),
          label + ": the next save did not reach the disk");
  fs->FailCall(1, error.code, true);
  store.SaveIntList("flag_status", kNewFlags, "stage");
  v.Check(ErrorLines() == 2, label + ": a new run of failures was not logged");
}

int CallsOfAFirstSave() {
  SavedStage stage;
  auto counting = std::make_unique<FaultInjectingFileSystem>(std::make_unique<PosixFileSystem>());
  FaultInjectingFileSystem* fs = counting.get();
  KeyValueStore store(stage.dir.path(), std::move(counting));
  EXPECT_TRUE(store.SaveIntList("flag_status", kNewFlags, "stage"));
  return fs->Calls();
}

Violations InjectEverywhere(const WriterFactory& writer) {
  Violations violations;
  const int calls = CallsOfAFirstSave();
  for (const Scenario& error : kErrors) {
    for (bool persistent : {false, true}) {
      for (int n = 1; n <= calls; ++n) InjectOne(writer, error, persistent, n, violations);
    }
  }
  return violations;
}

TEST(ErrorInjection, TheFirstSaveOfAStoreMakesTheCallsOfTheRecipe) {
  SavedStage stage;
  auto counting = std::make_unique<FaultInjectingFileSystem>(std::make_unique<PosixFileSystem>());
  FaultInjectingFileSystem* fs = counting.get();
  KeyValueStore store(stage.dir.path(), std::move(counting));
  ASSERT_TRUE(store.SaveIntList("flag_status", kNewFlags, "stage"));
  EXPECT_EQ(fs->Journal(),
            (std::vector<std::string>{"Read", "Read", "MakeDirectory", "OpenForWrite", "Write",
                                      "Flush", "Close", "Rename", "Rename", "FlushDirectory"}));
}

TEST(ErrorInjection, EveryFailedCallOfADurableSaveKeepsThePromises) {
  Violations violations = InjectEverywhere(Durable);
  for (const std::string& v : violations.List()) ADD_FAILURE() << v;
}

TEST(ErrorInjection, AnInPlaceWriterBreaksThePromises) {
  Violations violations =
      InjectEverywhere([] { return std::make_unique<testing_support::InPlaceWriter>(); });
  EXPECT_FALSE(violations.List().empty());
  bool lostTheOldFile = false;
  for (const std::string& v : violations.List())
    lostTheOldFile |= v.find("previous") != std::string::npos;
  EXPECT_TRUE(lostTheOldFile) << "a failed write in place destroys the old file";
}

TEST(ErrorInjection, AFailedFirstSaveOfANewFileLeavesNothingBehindOnceASaveWorks) {
  for (const Scenario& error : kErrors) {
    for (int n = 1; n <= 8; ++n) {
      SCOPED_TRACE(std::string(error.name) + " from call " + std::to_string(n));
      TempDir dir;
      auto faults = std::make_unique<FaultInjectingFileSystem>(std::make_unique<PosixFileSystem>());
      FaultInjectingFileSystem* fs = faults.get();
      KeyValueStore store(dir.path(), std::move(faults));
      fs->FailCall(n, error.code, true);
      EXPECT_FALSE(store.SaveBool("is_data_created", true, "stage"));
      EXPECT_FALSE(store.KeyExists("is_data_created", "stage"));
      fs->Heal();
      EXPECT_TRUE(store.SaveBool("is_data_created", true, "stage"));
      EXPECT_EQ(ListNames(dir.path()), std::vector<std::string>{"stage.json"});
    }
  }
}

}  // namespace
