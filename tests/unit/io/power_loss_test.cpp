// Power cuts at every I/O step of 20 saves, each followed by every disk state the cut could leave
// (up to 1,000 a step): the durable writer never loses an acknowledged save and never leaves an
// unreadable file; writers that skip a flush, or write in place, are caught.
#include <functional>

#include <gtest/gtest.h>

#include "engine/io/key_value_store.h"
#include "engine/io/save_writer.h"
#include "tests/unit/io/simulated_disk.h"
#include "tests/unit/io/store_test_support.h"
#include "tools/careless_writers.h"

using namespace engine;
using testing_support::InPlaceWriter;
using testing_support::LoadEntries;
using testing_support::SimulatedDisk;
using testing_support::SkippedFlushWriter;

namespace {

constexpr int kSaves = 20;
constexpr size_t kImagesPerCut = 1000;
const std::vector<std::string> kKeys = {"flag_status", "item_belonging"};

using WriterFactory = std::function<std::unique_ptr<SaveWriter>()>;

// Save number i (from 1): odd ones write a 200-entry flag list, even ones the 6 inventory slots,
// each with values no other save writes, so every state of the file is told apart.
std::pair<std::string, std::vector<int32_t>> SaveNumber(int i) {
  if (i % 2 == 1) {
    std::vector<int32_t> flags(200);
    for (size_t k = 0; k < flags.size(); ++k)
      flags[k] = static_cast<int32_t>(k * 104729u + static_cast<uint32_t>(i));
    flags[0] = i;
    flags[1] = INT32_MIN + i;
    flags[2] = INT32_MAX - i;
    return {"flag_status", flags};
  }
  return {"item_belonging", {i, -1, i % 50, -1, INT32_MIN, INT32_MAX}};
}

// states[j]: the file after the first j saves.
std::vector<SaveEntries> ExpectedStates() {
  std::vector<SaveEntries> states(1);
  for (int i = 1; i <= kSaves; ++i) {
    SaveEntries next = states.back();
    auto [key, value] = SaveNumber(i);
    next[key] = value;
    states.push_back(next);
  }
  return states;
}

// Runs the saves until one fails; returns the number of the last acknowledged one.
int RunSaves(KeyValueStore& store) {
  int acknowledged = 0;
  for (int i = 1; i <= kSaves; ++i) {
    auto [key, value] = SaveNumber(i);
    if (!store.SaveIntList(key, value, "stage")) break;
    acknowledged = i;
  }
  return acknowledged;
}

struct Report {
  int cuts = 0;
  uint64_t images = 0;
  int unreadable = 0;  // the reader found damage, or a state that is none of the saved ones
  int lost = 0;        // an older state than the last acknowledged save (or none at all)
  std::string first;   // the first failure, described
};

// Careless writers only have to be caught once, so they get fewer disk states a cut.
Report CutPowerEverywhere(const WriterFactory& writer, size_t imagesPerCut,
                          bool stopAtFirstFailure) {
  const std::vector<SaveEntries> states = ExpectedStates();
  int totalCalls = 0;
  {
    auto disk = std::make_unique<SimulatedDisk>();
    SimulatedDisk* probe = disk.get();
    KeyValueStore store("/save", std::move(disk), writer());
    EXPECT_EQ(RunSaves(store), kSaves);
    totalCalls = probe->Calls();
  }

  Report report;
  for (int cut = 1; cut <= totalCalls + 1; ++cut) {
    auto disk = std::make_unique<SimulatedDisk>();
    SimulatedDisk* raw = disk.get();
    raw->CutPowerBefore(cut);
    KeyValueStore store("/save", std::move(disk), writer());
    const int acknowledged = RunSaves(store);
    ++report.cuts;

    for (SimulatedDisk::Image& image :
         raw->PossibleImages(imagesPerCut, static_cast<uint64_t>(cut))) {
      ++report.images;
      Log::Clear();
      KeyValueStore reader("/save", std::make_unique<SimulatedDisk>(std::move(image)));
      SaveEntries loaded = LoadEntries(reader, "stage", kKeys);
      auto match = std::find(states.begin(), states.end(), loaded);
      bool unreadable = match == states.end() || testing_support::ErrorLines() > 0;
      bool lost = !unreadable && match - states.begin() < acknowledged;
      report.unreadable += unreadable;
      report.lost += lost;
      if ((unreadable || lost) && report.first.empty()) {
        report.first =
            "power cut before call " + std::to_string(cut) + " after " +
            std::to_string(acknowledged) + " acknowledged saves: " +
            (unreadable ? "unreadable"
                        : "loaded the state after save " + std::to_string(match - states.begin()));
      }
    }
    if (stopAtFirstFailure && !report.first.empty()) break;
  }
  return report;
}

TEST(PowerLoss, TheDurableWriterSurvivesACutAtEveryStep) {
  Log::Clear();
  Report report = CutPowerEverywhere([] { return std::make_unique<DurableSaveWriter>(); },
                                     kImagesPerCut, false);
  EXPECT_EQ(report.unreadable, 0) << report.first;
  EXPECT_EQ(report.lost, 0) << report.first;
  EXPECT_GT(report.cuts, kSaves * 6);
  std::printf(
      "    %d power cuts, %llu disk states checked: %d unreadable, %d lost acknowledged saves\n",
      report.cuts, static_cast<unsigned long long>(report.images), report.unreadable, report.lost);
}

TEST(PowerLoss, AWriterWithoutTheFileFlushIsCaught) {
  Report report = CutPowerEverywhere(
      [] { return std::make_unique<SkippedFlushWriter>(SkippedFlushWriter::Skip::kFileFlush); }, 50,
      true);
  EXPECT_GT(report.unreadable + report.lost, 0);
  std::printf("    caught: %s\n", report.first.c_str());
}

TEST(PowerLoss, AWriterWithoutTheDirectoryFlushIsCaught) {
  Report report = CutPowerEverywhere(
      [] {
        return std::make_unique<SkippedFlushWriter>(SkippedFlushWriter::Skip::kDirectoryFlush);
      },
      50, true);
  EXPECT_GT(report.lost, 0);
  std::printf("    caught: %s\n", report.first.c_str());
}

TEST(PowerLoss, AnInPlaceWriterIsCaught) {
  Report report = CutPowerEverywhere([] { return std::make_unique<InPlaceWriter>(); }, 50, true);
  EXPECT_GT(report.unreadable + report.lost, 0);
  std::printf("    caught: %s\n", report.first.c_str());
}

}  // namespace
