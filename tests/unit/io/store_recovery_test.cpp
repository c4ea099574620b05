// Recovery on the real file system: fallback to the backup, fresh starts, damaged copies kept
// aside.
#include <gtest/gtest.h>

#include "engine/io/file_system.h"
#include "engine/io/key_value_store.h"
#include "tests/unit/io/fault_injecting_file_system.h"
#include "tests/unit/io/store_test_support.h"
#include "tests/unit/test_support.h"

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
using testing_support::WriteBytes;

namespace {

// Saves a stage twice, the way the game does (one key a save), so the main file holds the
// second state and the backup the state before the last save.
class StoreRecoveryTest : public ::testing::Test {
 protected:
  // Makes twelve saves, six keys for each of variants 1 and 2, so the final save alone sets the
  // backup apart from the main file. The last key written must therefore differ between the
  // variants: is_data_created is true in both, whereas sound_setting goes from false to true.
  StoreRecoveryTest() {
    {
      // The inner scope destroys this store before the bytes are read, so the snapshots show the
      // files as a finished run leaves them.
      KeyValueStore store(dir.path());
      for (int variant : {1, 2}) {
        for (const auto& [key, value] : StageEntries(variant))
          EXPECT_TRUE(SaveValueTo(store, key, value, "stage"));
      }
    }
    mainBytes = ReadBytes(Main());
    backupBytes = ReadBytes(Backup());
    mainEntries = DecodeSaveFile(mainBytes).entries;
    backupEntries = DecodeSaveFile(backupBytes).entries;
    keys = KeysOf(mainEntries);
    Log::Clear();
  }
  std::filesystem::path Main() const { return dir.path() / "stage.json"; }
  std::filesystem::path Backup() const { return dir.path() / "stage.json.bak"; }
  // A new store stands in for a restart: nothing held in memory by an earlier store can answer.
  // Keys without a value are skipped, so a fresh start gives an empty result.
  SaveEntries LoadAfterRestart() {
    KeyValueStore store(dir.path());
    return LoadEntries(store, "stage", keys);
  }

  TempDir dir;
  std::string mainBytes, backupBytes;
  SaveEntries mainEntries, backupEntries;
  std::vector<std::string> keys;
};

TEST_F(StoreRecoveryTest, TheFixtureHoldsTwoDifferentGoodCopies) {
  EXPECT_EQ(mainEntries, StageEntries(2));
  // An empty backup would make the fallback tests meaningless, because a store that found nothing
  // also loads as empty.
  EXPECT_FALSE(backupEntries.empty());
  EXPECT_NE(backupEntries, mainEntries);
  EXPECT_EQ(LoadAfterRestart(), mainEntries);
  EXPECT_EQ(ErrorLines(), 0u);
}

TEST_F(StoreRecoveryTest, ATruncatedMainFileFallsBackToTheBackupAndIsKeptAside) {
  WriteBytes(Main(), mainBytes.substr(0, mainBytes.size() / 2));
  EXPECT_EQ(LoadAfterRestart(), backupEntries);
  EXPECT_EQ(ErrorLines(), 1u);
  EXPECT_TRUE(Log::Contains("Restored from the backup"))
      << "a damaged main file is never lost silently";
  EXPECT_EQ(ReadBytes(dir.path() / "stage.json.damaged-1"),
            mainBytes.substr(0, mainBytes.size() / 2));
}

TEST_F(StoreRecoveryTest, AMissingMainFileFallsBackToTheBackup) {
  std::filesystem::remove(Main());
  EXPECT_EQ(LoadAfterRestart(), backupEntries);
  EXPECT_EQ(ErrorLines(), 0u) << "an interrupted save is expected, not an error";
}

TEST_F(StoreRecoveryTest, AMissingBackupChangesNothing) {
  std::filesystem::remove(Backup());
  EXPECT_EQ(LoadAfterRestart(), mainEntries);
  EXPECT_EQ(ErrorLines(), 0u);
}

TEST_F(StoreRecoveryTest, ADamagedBackupBesideAGoodMainFileIsLoggedAndKeptAside) {
  // The backup is checked on load even though the main file is good. Its kept copy is named after
  // stage.json, not stage.json.bak, so both copies share one numbering.
  WriteBytes(Backup(), "garbage");
  EXPECT_EQ(LoadAfterRestart(), mainEntries);
  EXPECT_EQ(ErrorLines(), 1u);
  EXPECT_EQ(ReadBytes(dir.path() / "stage.json.damaged-1"), "garbage");
}

TEST_F(StoreRecoveryTest, GarbageInBothCopiesStartsFreshLogsAndKeepsBothAsideForever) {
  // The length is passed because the text starts with a zero byte, where a plain C string would
  // end. The 12 covers eleven characters and the literal's terminating zero.
  WriteBytes(Main(), std::string("\0\xff{\"format\"", 12));
  WriteBytes(Backup(), "{}");
  {
    KeyValueStore store(dir.path());
    EXPECT_FALSE(store.KeyExists("is_data_created", "stage")) << "a fresh start";
    EXPECT_EQ(ErrorLines(), 1u);
    EXPECT_TRUE(Log::Contains("both copies are damaged"));
    // Two saves write the main file and then turn it into the backup, so both names are in use
    // again before the kept copies are compared.
    EXPECT_TRUE(store.SaveBool("is_data_created", true, "stage"));
    EXPECT_TRUE(store.SaveBool("is_data_created", true, "stage"));
  }
  EXPECT_EQ(ReadBytes(dir.path() / "stage.json.damaged-1"), std::string("\0\xff{\"format\"", 12));
  EXPECT_EQ(ReadBytes(dir.path() / "stage.json.damaged-2"), "{}");
  // Damaged again later: the new copies go beside the old ones, which stay untouched.
  WriteBytes(Main(), "x");
  WriteBytes(Backup(), "y");
  EXPECT_TRUE(LoadAfterRestart().empty());
  // Neither stage.json nor its backup is listed: damaged files are moved, not copied, and loading
  // alone writes no replacement.
  EXPECT_EQ(ListNames(dir.path()),
            (std::vector<std::string>{"stage.json.damaged-1", "stage.json.damaged-2",
                                      "stage.json.damaged-3", "stage.json.damaged-4"}));
  EXPECT_EQ(ReadBytes(dir.path() / "stage.json.damaged-1"), std::string("\0\xff{\"format\"", 12));
}

TEST_F(StoreRecoveryTest, ADamagedCopyThatCannotBeMovedAsideIsNeverOverwritten) {
  WriteBytes(Main(), "damaged");
  auto faults = std::make_unique<FaultInjectingFileSystem>(std::make_unique<PosixFileSystem>());
  // The store takes ownership of the wrapper below, so this raw pointer is valid only as long as
  // the store lives.
  FaultInjectingFileSystem* fs = faults.get();
  fs->FailEvery("Rename", std::errc::permission_denied);
  KeyValueStore store(dir.path(), std::move(faults));
  EXPECT_EQ(LoadEntries(store, "stage", keys), backupEntries);
  EXPECT_TRUE(Log::Contains("could not be moved aside"));
  // Saving would replace the damaged main file while its bytes exist nowhere else, so the store
  // refuses and returns false.
  EXPECT_FALSE(store.SaveBool("sound_setting", true, "stage"));
  EXPECT_EQ(ReadBytes(Main()), "damaged");
  EXPECT_EQ(ReadBytes(Backup()), backupBytes);

  // With renames working, the same store can move the damaged file aside on the next save without
  // being reopened.
  fs->Heal();
  EXPECT_TRUE(store.SaveBool("sound_setting", true, "stage"));
  EXPECT_EQ(ReadBytes(dir.path() / "stage.json.damaged-1"), "damaged");
  SaveEntries expected = backupEntries;
  expected["sound_setting"] = true;
  EXPECT_EQ(LoadAfterRestart(), expected);
}

TEST_F(StoreRecoveryTest,
       AProcessKilledBetweenTheTemporaryWriteAndTheRenameLeavesTheOldFileReadable) {
  // The real file system after such a kill: a complete temporary file beside the old main file.
  std::optional<std::string> next = EncodeSaveFile(StageEntries(3));
  // Variant 3 differs from the main file's variant 2, so loading the temporary file by mistake
  // would show up in the comparison.
  WriteBytes(dir.path() / "stage.json.tmp", *next);
  {
    KeyValueStore store(dir.path());
    EXPECT_EQ(LoadEntries(store, "stage", keys), mainEntries);
    EXPECT_TRUE(store.SaveBool("sound_setting", true, "stage"));
  }
  EXPECT_EQ(ListNames(dir.path()), (std::vector<std::string>{"stage.json", "stage.json.bak"}))
      << "the next good save leaves no temporary file";
}

}  // namespace
