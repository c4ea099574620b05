// Every kind of damage to a real save file: each is detected and falls back to the backup when
// there is a good one; garbage in both copies starts fresh. Runs the store on an in-memory disk
// seeded with the bytes of a save made on the real file system, so the whole matrix is cheap.
#include <functional>
#include <random>

#include <gtest/gtest.h>

#include "engine/io/file_system.h"
#include "engine/io/key_value_store.h"
#include "tests/unit/io/simulated_disk.h"
#include "tests/unit/io/store_test_support.h"
#include "tests/unit/test_support.h"
#include "tools/careless_writers.h"

using namespace engine;
using testing_support::KeysOf;
using testing_support::LoadEntries;
using testing_support::ReadBytes;
using testing_support::SaveValueTo;
using testing_support::SimulatedDisk;
using testing_support::StageEntries;
using testing_support::TempDir;

namespace {

// The store is opened on "/save" and asked for "stage", which gives these two names. The simulated
// disk is seeded under them, so they have to match what the store looks for.
constexpr const char* kMain = "/save/stage.json";
constexpr const char* kBackup = "/save/stage.json.bak";

struct Outcome {
  SaveEntries loaded;
  bool logged = false;                       // an error line was written
  std::map<std::string, std::string> files;  // the disk afterwards
};

class DamageMatrixTest : public ::testing::Test {
 protected:
  // Makes the real files once for the suite. Values are saved one at a time and the backup is an
  // earlier main file, so it need not hold a complete variant. Its expected entries are therefore
  // decoded from its own bytes.
  static void SetUpTestSuite() {
    TempDir dir;
    {
      // The inner block ends the store's life before its files are read.
      KeyValueStore store(dir.path());
      for (int variant : {1, 2}) {
        for (const auto& [key, value] : StageEntries(variant))
          ASSERT_TRUE(SaveValueTo(store, key, value, "stage"));
      }
    }
    mainBytes_ = ReadBytes(dir.path() / "stage.json");
    backupBytes_ = ReadBytes(dir.path() / "stage.json.bak");
    backupEntries_ = DecodeSaveFile(backupBytes_).entries;
  }

  // Loads through a fresh store from a disk holding these copies (nullopt: no such file).
  static Outcome Load(const std::optional<std::string>& main,
                      const std::optional<std::string>& backup) {
    // The directories are listed too, so the store finds "/save" present even when both files are
    // missing.
    SimulatedDisk::Image image{{}, {"/", "/save"}};
    if (main) image.files[kMain] = *main;
    if (backup) image.files[kBackup] = *backup;
    auto disk = std::make_unique<SimulatedDisk>(image);
    // The store takes ownership of the disk. This plain pointer is valid only while the store
    // lives, so the files are copied out inside the block, after the load has had its chance to
    // move damaged ones aside.
    SimulatedDisk* raw = disk.get();
    // Cleared for each load, so an error line counted below belongs to this one.
    Log::Clear();
    Outcome outcome;
    {
      KeyValueStore store("/save", std::move(disk));
      outcome.loaded = LoadEntries(store, "stage", KeysOf(StageEntries(0)));
      outcome.files = raw->LiveFiles();
    }
    outcome.logged = testing_support::ErrorLines() > 0;
    return outcome;
  }

  // Runs one damaged main file beside the good backup; counts what went right.
  void CheckFallback(const std::string& damagedMain, const std::string& what) {
    ++cases_;
    // Decoding is also checked apart from the store, so a failure message tells damage that went
    // unnoticed from a fallback that went wrong.
    bool detected = DecodeSaveFile(damagedMain).status == DecodeStatus::kDamaged;
    Outcome outcome = Load(damagedMain, backupBytes_);
    bool fellBack = outcome.loaded == backupEntries_;
    // The copy set aside must equal the damaged input byte for byte. Looking with count first
    // keeps operator[] from adding an empty entry for a missing name.
    bool keptAside = outcome.files.count("/save/stage.json.damaged-1") &&
                     outcome.files["/save/stage.json.damaged-1"] == damagedMain;
    detected_ += detected;
    fellBack_ += fellBack && outcome.logged && keptAside;
    // ADD_FAILURE doesn't stop the test, so one run reports each bad case of the matrix.
    if (!detected || !fellBack || !outcome.logged || !keptAside) {
      ADD_FAILURE() << what << ": detected " << detected << ", fell back " << fellBack
                    << ", logged " << outcome.logged << ", kept aside " << keptAside;
    }
  }

  void TearDown() override {
    // Tests that never call CheckFallback leave the count at 0 and print nothing.
    if (cases_ > 0) {
      std::printf(
          "    %d damaged files: %d detected, %d fell back to the backup (logged, kept aside)\n",
          cases_, detected_, fellBack_);
    }
  }

  // Static because SetUpTestSuite fills them once for all tests. The counters below belong to the
  // object, which is new for each test, and so start from 0.
  static std::string mainBytes_;
  static std::string backupBytes_;
  static SaveEntries backupEntries_;
  int cases_ = 0, detected_ = 0, fellBack_ = 0;
};

std::string DamageMatrixTest::mainBytes_;
std::string DamageMatrixTest::backupBytes_;
SaveEntries DamageMatrixTest::backupEntries_;

TEST_F(DamageMatrixTest, TheRealSaveHasTwoDifferentGoodCopies) {
  ASSERT_GT(mainBytes_.size(), 500u);
  Outcome intact = Load(mainBytes_, backupBytes_);
  EXPECT_EQ(intact.loaded, StageEntries(2));
  EXPECT_FALSE(intact.logged);
  // If both copies held the same entries, a fallback could not be told from a normal load, and the
  // other tests would prove nothing.
  EXPECT_NE(backupEntries_, StageEntries(2));
  EXPECT_FALSE(backupEntries_.empty());
}

TEST_F(DamageMatrixTest, EveryTruncationIsDetectedAndFallsBack) {
  // Length 0 is included: an empty file counts as damage, unlike a missing one. The full length is
  // left out, because that file is intact.
  for (size_t length = 0; length < mainBytes_.size(); ++length)
    CheckFallback(mainBytes_.substr(0, length), "truncated to " + std::to_string(length));
}

TEST_F(DamageMatrixTest, EverySingleBitFlipIsDetectedAndFallsBack) {
  for (size_t byte = 0; byte < mainBytes_.size(); ++byte) {
    for (int bit = 0; bit < 8; ++bit) {
      std::string flipped = mainBytes_;
      // XOR with a single set bit always changes the byte. For example 'a' (0x61) with bit 1
      // flipped becomes 'c' (0x63).
      flipped[byte] = static_cast<char>(flipped[byte] ^ (1 << bit));
      CheckFallback(flipped, "bit " + std::to_string(bit) + " of byte " + std::to_string(byte));
    }
  }
}

TEST_F(DamageMatrixTest, ZeroFilledBlocksAreDetectedAndFallBack) {
  for (size_t block : {64u, 512u}) {
    for (size_t at = 0; at < mainBytes_.size(); at += block) {
      std::string zeroed = mainBytes_;
      // The end is cut to the file's size, since the last block is usually partial. In a file of
      // 700 bytes, the second block of 512 covers 512 to 699.
      std::fill(zeroed.begin() + static_cast<long>(at),
                zeroed.begin() + static_cast<long>(std::min(at + block, zeroed.size())), '\0');
      CheckFallback(zeroed, std::to_string(block) + " zero bytes at " + std::to_string(at));
    }
  }
  CheckFallback(std::string(mainBytes_.size(), '\0'), "all zero");
  CheckFallback(std::string(4096, '\0'), "one zeroed page");
}

TEST_F(DamageMatrixTest, RandomFilesAndRandomEditsAreDetectedAndFallBack) {
  // The fixed seed gives the same files on each run, so a reported case number can be reproduced.
  std::mt19937_64 rng(20240601);
  for (int i = 0; i < 1000; ++i) {
    std::string junk(rng() % (2 * mainBytes_.size()), '\0');
    for (char& c : junk) c = static_cast<char>(rng());
    // One file in four, if long enough, begins like a real save, so the damage must be found
    // beyond the opening fields. The length check leaves random bytes after the header.
    if (i % 4 == 0 && junk.size() > 40)
      junk.replace(0, 34, R"({"format":"escape-save","version":1)");
    CheckFallback(junk, "random file " + std::to_string(i));
  }
  for (int i = 0; i < 1000; ++i) {
    std::string edited = mainBytes_;
    for (int edits = 1 + static_cast<int>(rng() % 4); edits > 0; --edits) {
      size_t at = rng() % edited.size();
      switch (rng() % 3) {
        case 0:
          // Adds 1 to 255, never 0 or 256, so the byte always changes. For example 97 plus 255 is
          // 352, which is stored as 96.
          edited[at] = static_cast<char>(edited[at] + 1 + rng() % 255);
          break;
        case 1:
          // Near the end of the string, erase removes just what is left, so the count needs no
          // limit.
          edited.erase(at, 1 + rng() % 8);
          break;
        default:
          edited.insert(at, 1 + rng() % 8, static_cast<char>(rng()));
          break;
      }
      // The next edit takes a remainder by the size, which must not be zero.
      if (edited.empty()) edited.push_back('x');
    }
    CheckFallback(edited, "random edit " + std::to_string(i));
  }
}

TEST_F(DamageMatrixTest, MissingCopiesFallBackWithoutLoss) {
  EXPECT_EQ(Load(std::nullopt, backupBytes_).loaded, backupEntries_) << "main deleted";
  EXPECT_EQ(Load(mainBytes_, std::nullopt).loaded, StageEntries(2)) << "backup deleted";
  // With neither file there is nothing damaged. The load gives no entries and logs nothing,
  // whereas two damaged files do log an error.
  Outcome none = Load(std::nullopt, std::nullopt);
  EXPECT_TRUE(none.loaded.empty());
  EXPECT_FALSE(none.logged) << "a first start is not an error";
}

TEST_F(DamageMatrixTest, GarbageInBothCopiesStartsFreshWithoutACrashAndKeepsBothAside) {
  std::mt19937_64 rng(7);
  // Captures the generator by reference, so its state moves on with each call. A copy would
  // produce the same bytes every time.
  auto garbage = [&](size_t n) {
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(rng());
    return s;
  };
  // The truncations take a length below the full size, so they never yield an intact file. The
  // draws below use 5 as the number of kinds and must follow if one is added.
  const std::function<std::string()> kinds[] = {
      [&] { return garbage(rng() % 3000); },
      [&] { return mainBytes_.substr(0, rng() % mainBytes_.size()); },
      [&] { return backupBytes_.substr(0, rng() % backupBytes_.size()); },
      [&] { return std::string(rng() % 4096, '\0'); },
      [&] { return SealSaveFile(garbage(rng() % 200)); },  // intact envelope, garbage entries
  };
  int fresh = 0;
  for (int i = 0; i < 1000; ++i) {
    std::string main = kinds[rng() % 5]();
    std::string backup = kinds[rng() % 5]();
    Outcome outcome = Load(main, backup);
    // The numbers follow the order in which the store gives up on the files: the main file first,
    // then the backup.
    bool keptBoth = outcome.files["/save/stage.json.damaged-1"] == main &&
                    outcome.files["/save/stage.json.damaged-2"] == backup;
    // Both original names must be gone as well, so the next save doesn't take a damaged file for
    // its previous version.
    bool ok = outcome.loaded.empty() && outcome.logged && keptBoth && !outcome.files.count(kMain) &&
              !outcome.files.count(kBackup);
    fresh += ok;
    if (!ok)
      ADD_FAILURE() << "pair " << i << " of sizes " << main.size() << " and " << backup.size();
  }
  EXPECT_EQ(fresh, 1000);
  std::printf("    1000 pairs of damaged copies: %d fresh starts, logged, both kept aside\n",
              fresh);
}

// The matrix is only as good as the backup it falls back to: a careless writer that keeps none
// loses the progress to every truncation.
TEST(DamageMatrixWithoutBackup, AnInPlaceWriterLosesTheSaveToAnyTruncation) {
  TempDir dir;
  {
    KeyValueStore store(dir.path(), std::make_unique<PosixFileSystem>(),
                        std::make_unique<testing_support::InPlaceWriter>());
    for (int variant : {1, 2}) {
      for (const auto& [key, value] : StageEntries(variant))
        SaveValueTo(store, key, value, "stage");
    }
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "stage.json.bak"));
  std::string main = ReadBytes(dir.path() / "stage.json");
  int recovered = 0;
  // Steps of 7 sample the lengths, which keeps the number of runs on the real disk down.
  for (size_t length = 0; length < main.size(); length += 7) {
    // Written anew for each length, because loading a damaged file moves it aside.
    testing_support::WriteBytes(dir.path() / "stage.json", main.substr(0, length));
    KeyValueStore store(dir.path());
    // Adds 1 if even a single entry came back, so the 0 expected below means that nothing at all
    // was recovered at any length tried.
    recovered += !LoadEntries(store, "stage", KeysOf(StageEntries(0))).empty();
  }
  EXPECT_EQ(recovered, 0);
}

}  // namespace
