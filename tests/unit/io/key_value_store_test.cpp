// The save store's contract: typed values back exactly, files kept apart, save paths, versions,
// caching.
#include "engine/io/key_value_store.h"

#include <gtest/gtest.h>

#include "engine/io/file_system.h"
#include "tests/unit/io/fault_injecting_file_system.h"
#include "tests/unit/io/store_test_support.h"
#include "tests/unit/test_support.h"

using namespace engine;
using testing_support::ErrorLines;
using testing_support::FaultInjectingFileSystem;
using testing_support::ListNames;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

namespace {

// Checks the store through its public calls, often saving through one instance and reading through
// a second built on the same directory. The second is needed because an instance answers from
// memory, so only a new one proves what is on disk. The fixture gives each test an empty directory
// and a cleared log, which the counts of error lines rely on. Tests that count or fail file system
// calls keep a raw pointer to the wrapper they hand over, usable only while the store lives. A bad
// save path throws, while a save that cannot be done returns false.
class KeyValueStoreTest : public ::testing::Test {
 protected:
  KeyValueStoreTest() { Log::Clear(); }
  std::filesystem::path File(const std::string& name) const { return dir.path() / name; }
  TempDir dir;
};

TEST_F(KeyValueStoreTest, EveryTypeAndExtremeValueComesBackExactlyAfterARestart) {
  const std::vector<int32_t> extremes = {INT32_MIN, INT32_MAX, -1, 0};
  const std::vector<int32_t> flags = [] {
    std::vector<int32_t> v(200);
    for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<int32_t>(i * 2654435761u);
    // The product is cut to 32 bits: 0 stays 0 and 1 gives 2654435761, stored as -1640531535. The
    // multiplier is odd, so no two of the 200 values are equal and a shifted or swapped entry
    // shows.
    return v;
  }();
  {
    KeyValueStore store(dir.path());
    EXPECT_TRUE(store.SaveBool("on", true, "stage"));
    EXPECT_TRUE(store.SaveBool("off", false, "stage"));
    EXPECT_TRUE(store.SaveString("language", "日本語", "stage"));
    EXPECT_TRUE(store.SaveString("empty", "", "stage"));
    EXPECT_TRUE(store.SaveIntList("extremes", extremes, "stage"));
    EXPECT_TRUE(store.SaveIntList("flags", flags, "stage"));
    EXPECT_TRUE(store.SaveIntList("none", {}, "stage"));
    EXPECT_EQ(store.LoadIntList("extremes", "stage"), extremes) << "answered from memory";
  }
  KeyValueStore restarted(dir.path());
  EXPECT_EQ(restarted.LoadBool("on", "stage"), true);
  EXPECT_EQ(restarted.LoadBool("off", "stage"), false);
  EXPECT_EQ(restarted.LoadString("language", "stage"), "日本語");
  EXPECT_EQ(restarted.LoadString("empty", "stage"), "");
  EXPECT_EQ(restarted.LoadIntList("extremes", "stage"), extremes);
  EXPECT_EQ(restarted.LoadIntList("flags", "stage"), flags);
  // An empty list is a value of its own: a missing key would give nullopt, which does not equal an
  // empty vector.
  EXPECT_EQ(restarted.LoadIntList("none", "stage"), std::vector<int32_t>{});
}

TEST_F(KeyValueStoreTest, ASaveReplacesItsKeyAndLeavesTheOthersAsTheyWere) {
  KeyValueStore store(dir.path());
  store.SaveIntList("items", {1, 2, 3}, "stage");
  store.SaveBool("started", true, "stage");
  store.SaveIntList("items", {4}, "stage");
  store.SaveBool("items", false, "stage");  // a key may change its type
  KeyValueStore restarted(dir.path());
  EXPECT_EQ(restarted.LoadBool("items", "stage"), false);
  EXPECT_EQ(restarted.LoadIntList("items", "stage"), std::nullopt);
  EXPECT_EQ(restarted.LoadBool("started", "stage"), true);
}

TEST_F(KeyValueStoreTest, KeysAreKeptApartPerFile) {
  KeyValueStore store(dir.path());
  store.SaveIntList("flag_status", {1, 1}, "tarnwell_save");
  store.SaveIntList("flag_status", {2}, "ombrey_save");
  store.SaveBool("sound_setting", true, "tarnwell_save");
  KeyValueStore restarted(dir.path());
  EXPECT_EQ(restarted.LoadIntList("flag_status", "tarnwell_save"), (std::vector<int32_t>{1, 1}));
  EXPECT_EQ(restarted.LoadIntList("flag_status", "ombrey_save"), std::vector<int32_t>{2});
  EXPECT_FALSE(restarted.KeyExists("sound_setting", "ombrey_save"));
  // tarnwell_save was saved twice and ombrey_save once, so only the first has an earlier version
  // to keep as a backup.
  EXPECT_EQ(ListNames(dir.path()),
            (std::vector<std::string>{"ombrey_save.json", "tarnwell_save.json",
                                      "tarnwell_save.json.bak"}));
}

TEST_F(KeyValueStoreTest, KeyExistsExactlyWhenTheFileExistsAndHoldsTheKey) {
  KeyValueStore store(dir.path());
  EXPECT_FALSE(store.KeyExists("is_data_created", "stage")) << "no file";
  // The store has just answered that there is no file; the save has to replace that answer in
  // memory too.
  store.SaveBool("other", true, "stage");
  EXPECT_FALSE(store.KeyExists("is_data_created", "stage")) << "file without the key";
  store.SaveBool("is_data_created", false, "stage");
  EXPECT_TRUE(store.KeyExists("is_data_created", "stage")) << "a false value exists too";
  EXPECT_FALSE(store.KeyExists("is_data_created", "another")) << "another file";
  EXPECT_TRUE(KeyValueStore(dir.path()).KeyExists("is_data_created", "stage")) << "after a restart";
}

TEST_F(KeyValueStoreTest, ALoadOfAnotherTypeOrAMissingKeyGivesNothing) {
  KeyValueStore store(dir.path());
  store.SaveIntList("list", {1}, "stage");
  // A wrong type gives the same nullopt as a missing key, without conversion or exception, so the
  // result alone does not tell the two apart.
  EXPECT_EQ(store.LoadBool("list", "stage"), std::nullopt);
  EXPECT_EQ(store.LoadString("list", "stage"), std::nullopt);
  EXPECT_EQ(store.LoadIntList("missing", "stage"), std::nullopt);
  EXPECT_EQ(store.LoadIntList("list", "no_such_file"), std::nullopt);
}

TEST_F(KeyValueStoreTest, SavePathsThatWouldLeaveTheSaveDirectoryAreRefusedAndTouchNothing) {
  // Empty, absolute, dotted and backslash forms are refused, even a/.. which would not leave the
  // directory. The last entry needs its explicit length 3: built from the literal alone, the
  // string would end at the NUL and be the valid path a.
  const std::string refused[] = {"",          "/etc/passwd", "..",       "../x",
                                 "a/../../b", "a/..",        "a\\..\\b", "a//b",
                                 "a/",        "./a",         "a/./b",    std::string("a\0b", 3)};
  // The store sits one level below the watched directory, so a file from ../x would show up in the
  // final listing, as would the save directory itself.
  KeyValueStore store(dir.path() / "saves");
  for (const std::string& path : refused) {
    SCOPED_TRACE(path);
    EXPECT_THROW(store.SaveBool("k", true, path), std::invalid_argument);
    EXPECT_THROW(store.SaveString("k", "v", path), std::invalid_argument);
    EXPECT_THROW(store.SaveIntList("k", {1}, path), std::invalid_argument);
    EXPECT_THROW(store.LoadBool("k", path), std::invalid_argument);
    EXPECT_THROW(store.LoadIntList("k", path), std::invalid_argument);
    EXPECT_THROW(store.KeyExists("k", path), std::invalid_argument);
    try {
      store.SaveBool("k", true, path);
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find("save path"), std::string::npos) << e.what();
    }
  }
  EXPECT_TRUE(ListNames(dir.path()).empty()) << "not even the save directory was created";
}

TEST_F(KeyValueStoreTest, ANestedSavePathIsAFileInASubdirectoryAndNamesNeverCollide) {
  KeyValueStore store(dir.path() / "saves");
  EXPECT_TRUE(store.SaveBool("k", true, "stages/tarnwell"));
  EXPECT_TRUE(store.SaveBool("k", true, "a"));
  EXPECT_TRUE(store.SaveBool("k", true, "a"));  // now a.json.bak exists
  // The name gets its own .json at the end, so it is a different file from the backup of a; the
  // opposite values true and false would expose a mix-up.
  EXPECT_TRUE(store.SaveBool("k", false, "a.json.bak"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "saves" / "stages" / "tarnwell.json"));
  KeyValueStore restarted(dir.path() / "saves");
  EXPECT_EQ(restarted.LoadBool("k", "a"), true);
  EXPECT_EQ(restarted.LoadBool("k", "a.json.bak"), false);
  EXPECT_EQ(restarted.LoadBool("k", "stages/tarnwell"), true);
}

TEST_F(KeyValueStoreTest, TheMainFileAndTheBackupHoldTheLastTwoSaves) {
  KeyValueStore store(dir.path());
  store.SaveIntList("items", {1}, "stage");
  store.SaveIntList("items", {2}, "stage");
  EXPECT_EQ(ListNames(dir.path()), (std::vector<std::string>{"stage.json", "stage.json.bak"}));
  // Decoded directly, since a store would answer from the intact main file and not show what the
  // backup holds.
  DecodedSaveFile backup = DecodeSaveFile(ReadBytes(File("stage.json.bak")));
  ASSERT_EQ(backup.status, DecodeStatus::kOk);
  EXPECT_EQ(backup.entries.at("items"), SaveValue(std::vector<int32_t>{1}));
}

TEST_F(KeyValueStoreTest, LoadsAreAnsweredFromMemoryAfterTheFirstRead) {
  auto counting = std::make_unique<FaultInjectingFileSystem>(std::make_unique<PosixFileSystem>());
  FaultInjectingFileSystem* fs = counting.get();
  KeyValueStore store(dir.path(), std::move(counting));
  store.SaveIntList("flags", std::vector<int32_t>(200, 1), "stage");
  // Counted right after the save: the save itself fills the memory, so even the first load needs
  // no file system call.
  int afterSave = fs->Calls();
  for (int i = 0; i < 100; ++i) {
    ASSERT_TRUE(store.KeyExists("flags", "stage"));
    ASSERT_EQ(store.LoadIntList("flags", "stage")->size(), 200u);
  }
  EXPECT_EQ(fs->Calls(), afterSave) << "no file system call for a cached file";
  store.LoadBool("missing", "other");
  int afterOtherFile = fs->Calls();
  store.LoadBool("missing", "other");
  EXPECT_EQ(fs->Calls(), afterOtherFile) << "a missing file is remembered as missing too";
}

TEST_F(KeyValueStoreTest, AFileOfANewerFormatIsRefusedAndNeverOverwritten) {
  // The seal is properly made and only the version is one too high, so the refusal comes from the
  // version and not from damage.
  const std::string newer = SealSaveFile(R"({"from":"the future"})", kSaveFormatVersion + 1);
  for (const char* copy : {"stage.json", "stage.json.bak"}) {
    SCOPED_TRACE(copy);
    TempDir local;
    WriteBytes(local.path() / copy, newer);
    Log::Clear();
    KeyValueStore store(local.path());
    EXPECT_FALSE(store.KeyExists("from", "stage"));
    EXPECT_FALSE(store.SaveBool("is_data_created", true, "stage"));
    // A repeat, to show that a run of failed saves logs one line; with the line for the refusal
    // that makes the 2 expected below.
    EXPECT_FALSE(store.SaveBool("is_data_created", true, "stage"));
    EXPECT_EQ(ReadBytes(local.path() / copy), newer);
    EXPECT_EQ(ListNames(local.path()), std::vector<std::string>{copy})
        << "nothing written beside it";
    EXPECT_TRUE(Log::Contains("newer version")) << "the log says why";
    EXPECT_EQ(ErrorLines(), 2u) << "one line for the refusal, one for the run of failed saves";
  }
}

TEST_F(KeyValueStoreTest, ATextThatIsNotUtf8IsNotSavedAndTheFileStaysAsItWas) {
  KeyValueStore store(dir.path());
  ASSERT_TRUE(store.SaveString("language", "English", "stage"));
  std::string before = ReadBytes(File("stage.json"));
  EXPECT_FALSE(store.SaveString("language", "\xff\xfe", "stage"));
  // A key must be valid UTF-8 too; \xc3 starts a two-byte sequence that never continues. Both
  // failures together log a single line.
  EXPECT_FALSE(store.SaveBool("\xc3", true, "stage"));
  EXPECT_EQ(ReadBytes(File("stage.json")), before);
  // The rejected text must not stay in memory either, or loads and disk would disagree until a
  // restart.
  EXPECT_EQ(store.LoadString("language", "stage"), "English");
  EXPECT_EQ(ErrorLines(), 1u);
}

TEST_F(KeyValueStoreTest, TheSaveDirectoryIsCreatedOnTheFirstSave) {
  std::filesystem::path nested = dir.path() / "user" / "data" / "saves";
  KeyValueStore store(nested);
  EXPECT_FALSE(store.KeyExists("k", "stage"));
  EXPECT_FALSE(std::filesystem::exists(nested)) << "reading creates nothing";
  EXPECT_TRUE(store.SaveBool("k", true, "stage"));
  EXPECT_EQ(KeyValueStore(nested).LoadBool("k", "stage"), true);
}

}  // namespace

TEST(KeyValueStoreWrites, CountsOnlySavesThatReachedTheDisk) {
  TempDir dir;
  auto faults = std::make_unique<FaultInjectingFileSystem>(std::make_unique<PosixFileSystem>());
  FaultInjectingFileSystem* fs = faults.get();
  KeyValueStore store(dir.path(), std::move(faults));
  EXPECT_EQ(store.Writes(), 0u);
  EXPECT_TRUE(store.SaveBool("a", true, "stage"));
  EXPECT_TRUE(store.SaveIntList("b", {1}, "other"));
  EXPECT_EQ(store.Writes(), 2u);
  EXPECT_FALSE(store.SaveString("bad", "\xff", "stage")) << "not valid UTF-8: nothing written";
  // This makes the next save fail in the file system, whereas the one before is refused for its
  // text; neither counts. Heal ends the injected error later.
  fs->FailCall(1, std::errc::io_error, true);
  EXPECT_FALSE(store.SaveBool("a", false, "stage"));
  EXPECT_EQ(store.Writes(), 2u);
  fs->Heal();
  // The failed save had false for this key; the load still gives the last value that reached the
  // disk.
  EXPECT_EQ(store.LoadBool("a", "stage"), true);
  EXPECT_TRUE(store.SaveBool("a", false, "stage"));
  EXPECT_EQ(store.Writes(), 3u);
  // This test has no fixture to clear the log, so it removes the errors it caused itself.
  Log::Clear();
}
