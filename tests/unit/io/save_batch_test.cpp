// Batches: what one step saves reaches each file in one write, or stays staged and is written
// again on its own until it does; failures are raised once per change, not per retry.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/io/file_system.h"
#include "engine/io/key_value_store.h"
#include "tests/unit/io/fault_injecting_file_system.h"
#include "tests/unit/io/store_test_support.h"
#include "tests/unit/test_support.h"

using namespace engine;
using testing_support::ErrorLines;
using testing_support::FaultInjectingFileSystem;
using testing_support::TempDir;

namespace {

// Drives a KeyValueStore in a temporary directory through a fault-injecting file system and judges
// it from three sides: the OpenForWrite calls in the journal, what a second store reads from the
// same directory, and the failures heard by a callback. Tests stage values in a batch, arm or heal
// a write fault, then end the batch or move the clock with Tick. StageATap leaves its batch open,
// so the test that calls it has to call EndBatch before a batched write can be expected.
const std::vector<int32_t> kSlots{3, -1, -1, -1, -1, -1};
const std::vector<int32_t> kStatus(100, 1);
const std::vector<int32_t> kFlags(200, 2);

// Keeps the paths in the order they were raised, so a test can check which file failed and how
// often.
struct Failures {
  void Heard(const SaveFailure& failure) { paths.push_back(failure.savePath); }
  std::vector<std::string> paths;
};

class SaveBatchTest : public ::testing::Test {
 protected:
  SaveBatchTest() {
    Log::Clear();
    auto faults = std::make_unique<FaultInjectingFileSystem>(std::make_unique<PosixFileSystem>());
    // The raw pointer is taken before the move because the store owns the file system from then
    // on. It is valid only while the store lives, so fs must not be used after store.reset().
    fs = faults.get();
    store = std::make_unique<KeyValueStore>(dir.path(), std::move(faults));
    store->saveFailed.Add(Callback<const SaveFailure&>::Of<&Failures::Heard>(&failures));
  }
  // Counts attempts, not successes: the injected fault hits Write, after the file was opened, so a
  // failed save still adds one.
  int Writes() const {
    return static_cast<int>(
        std::count(fs->Journal().begin(), fs->Journal().end(), std::string("OpenForWrite")));
  }
  // What a fresh store (a restart) reads from the disk.
  std::optional<std::vector<int32_t>> OnDisk(const std::string& key,
                                             const std::string& path = "stage") {
    // A separate store on the default file system sees neither the injected faults nor the values
    // still staged in the store under test.
    KeyValueStore restarted(dir.path());
    return restarted.LoadIntList(key, path);
  }
  // All three keys share one path, so a batch should cost one write where saving each key at once
  // costs three.
  void StageATap() {
    store->BeginBatch();
    EXPECT_TRUE(store->SaveIntList("item_belonging", kSlots, "stage"));
    EXPECT_TRUE(store->SaveIntList("item_status", kStatus, "stage"));
    EXPECT_TRUE(store->SaveIntList("flag_status", kFlags, "stage"));
  }

  TempDir dir;
  FaultInjectingFileSystem* fs = nullptr;
  std::unique_ptr<KeyValueStore> store;
  Failures failures;
};

TEST_F(SaveBatchTest, ABatchIsAnsweredAtOnceAndWrittenOnceAtItsEnd) {
  StageATap();
  EXPECT_EQ(store->LoadIntList("item_status", "stage"), kStatus) << "staged saves answer loads";
  EXPECT_EQ(Writes(), 0);
  EXPECT_EQ(OnDisk("item_status"), std::nullopt);
  store->EndBatch();
  EXPECT_EQ(Writes(), 1);
  EXPECT_EQ(OnDisk("item_belonging"), kSlots);
  EXPECT_EQ(OnDisk("item_status"), kStatus);
  EXPECT_EQ(OnDisk("flag_status"), kFlags);
  EXPECT_FALSE(store->HasUnsavedChanges());
}

TEST_F(SaveBatchTest, OnlyTheOutermostEndWritesAndEachChangedFileOnce) {
  store->BeginBatch();
  store->BeginBatch();
  store->SaveBool("Stage A", true, "Collection");
  store->SaveIntList("flag_status", kFlags, "stage");
  // This end only closes the inner batch, so both files stay staged. The outer end then writes two
  // files, Collection and stage, although flag_status was saved twice.
  store->EndBatch();
  EXPECT_EQ(Writes(), 0);
  store->SaveIntList("flag_status", kFlags, "stage");
  store->EndBatch();
  EXPECT_EQ(Writes(), 2);
  KeyValueStore restarted(dir.path());
  EXPECT_EQ(restarted.LoadBool("Stage A", "Collection"), true);
  store->BeginBatch();
  store->EndBatch();
  EXPECT_EQ(Writes(), 2) << "a batch that changed nothing writes nothing";
}

TEST_F(SaveBatchTest, AFailedWriteKeepsTheBatchAndIsWrittenOnItsOwnOnceTheDiskTakesIt) {
  StageATap();
  fs->FailEvery("Write", std::errc::no_space_on_device);
  store->EndBatch();
  EXPECT_EQ(failures.paths, std::vector<std::string>{"stage"});
  EXPECT_EQ(ErrorLines(), 1u);
  EXPECT_EQ(OnDisk("item_status"), std::nullopt);
  EXPECT_EQ(store->LoadIntList("item_status", "stage"), kStatus) << "nothing is lost in memory";
  EXPECT_TRUE(store->HasUnsavedChanges());

  // Retries while the disk stays full are quiet: logged once, raised once.
  for (int i = 0; i < 40; ++i) store->Tick(1.0);
  EXPECT_GT(Writes(), 3);
  EXPECT_EQ(failures.paths.size(), 1u);
  EXPECT_EQ(ErrorLines(), 1u);

  // Space returns: the next due retry writes everything, with no new save.
  fs->Heal();
  // Retries are at most 8 seconds apart, so nine ticks of one second reach a due retry wherever in
  // the gap the disk healed.
  for (int i = 0; i < 9; ++i) store->Tick(1.0);
  EXPECT_FALSE(store->HasUnsavedChanges());
  EXPECT_EQ(OnDisk("item_belonging"), kSlots);
  EXPECT_EQ(OnDisk("item_status"), kStatus);
  EXPECT_EQ(OnDisk("flag_status"), kFlags);
  EXPECT_TRUE(Log::Contains("saved again after"));
}

TEST_F(SaveBatchTest, RetriesBackOffToEightSeconds) {
  StageATap();
  fs->FailEvery("Write", std::errc::io_error);
  store->EndBatch();
  std::vector<int> attemptsAt;  // seconds after the failure at which a write was tried
  int before = Writes();
  for (int second = 1; second <= 40; ++second) {
    store->Tick(1.0);
    if (Writes() > before) attemptsAt.push_back(second);
    before = Writes();
  }
  // The gaps are 1, 2, 4 and then 8 seconds for good: 1, 1+2=3, 3+4=7, 7+8=15, and so on up to 39.
  EXPECT_EQ(attemptsAt, (std::vector<int>{1, 3, 7, 15, 23, 31, 39}));
}

TEST_F(SaveBatchTest, ANewChangeIsTriedAtOnceAndRaisedAgain) {
  StageATap();
  fs->FailEvery("Write", std::errc::no_space_on_device);
  store->EndBatch();
  store->BeginBatch();
  store->SaveBool("sound_setting", true, "stage");
  store->EndBatch();
  // No Tick has run since the first failure, so the second one can only come from the attempt made
  // by EndBatch itself.
  EXPECT_EQ(failures.paths.size(), 2u) << "each failed change is raised";
  fs->Heal();
  store->BeginBatch();
  store->SaveBool("is_game_started", true, "stage");
  store->EndBatch();
  EXPECT_FALSE(store->HasUnsavedChanges());
  // The one successful write also has to carry what the two failed batches left staged, so a key
  // from each is read back.
  KeyValueStore restarted(dir.path());
  EXPECT_EQ(restarted.LoadBool("sound_setting", "stage"), true);
  EXPECT_EQ(restarted.LoadIntList("flag_status", "stage"), kFlags);
}

TEST_F(SaveBatchTest, WhatNoWriteCanCarryIsRefusedAtOnce) {
  store->BeginBatch();
  // These bytes are not valid UTF-8, which the save format cannot encode. The save fails at the
  // call even inside a batch, stages nothing, and is raised without opening a file.
  EXPECT_FALSE(store->SaveString("selected_language", std::string("\xff\xfe"), "stage"));
  EXPECT_FALSE(store->KeyExists("selected_language", "stage"));
  store->EndBatch();
  EXPECT_EQ(Writes(), 0);
  EXPECT_EQ(failures.paths, std::vector<std::string>{"stage"});
}

TEST_F(SaveBatchTest, EachSaveModeWritesEverySaveAtOnce) {
  store->SetCommitMode(KeyValueStore::CommitMode::kEachSave);
  StageATap();
  // The batch is still open here, so the three writes come from the saves themselves and the later
  // EndBatch has nothing left to write.
  EXPECT_EQ(Writes(), 3);
  store->EndBatch();
  EXPECT_EQ(Writes(), 3);
}

TEST_F(SaveBatchTest, TheStoreWritesWhatIsLeftWhenItGoes) {
  StageATap();
  fs->FailEvery("Write", std::errc::no_space_on_device);
  store->EndBatch();
  // The fault has to be healed before the reset, because the write under test happens while the
  // store is being destroyed.
  fs->Heal();
  store.reset();
  EXPECT_EQ(OnDisk("flag_status"), kFlags);
}

}  // namespace
