// The power-cut model itself: what it may lose must be exactly what a real disk may lose.
#include "tests/unit/io/simulated_disk.h"

#include <set>

#include <gtest/gtest.h>

using testing_support::SimulatedDisk;

namespace {

std::set<std::string> ContentsOf(const std::vector<SimulatedDisk::Image>& images,
                                 const std::string& name) {
  std::set<std::string> contents;
  for (const auto& image : images) {
    auto it = image.files.find(name);
    contents.insert(it == image.files.end() ? "<none>" : it->second);
  }
  return contents;
}

TEST(SimulatedDisk, AnUnflushedWriteMayBeKeptLostOrGarbage) {
  SimulatedDisk disk(SimulatedDisk::Image{{{"/save/a", ""}}, {"/", "/save"}});
  disk.FlushDirectory("/save");
  auto opened = disk.OpenForWrite("/save/a");
  disk.FlushDirectory("/save");  // the name is durable, the data is not
  disk.Write(opened.handle, "data");
  // One pending write and no queued name change give 3 * 1 states.
  EXPECT_EQ(disk.PossibleImageCount(1000), 3u);
  std::set<std::string> contents = ContentsOf(disk.PossibleImages(1000, 1), "/save/a");
  // The third content is four bytes of garbage; only its being different from the other two is
  // checked.
  EXPECT_EQ(contents.size(), 3u);
  EXPECT_TRUE(contents.count("data"));
  EXPECT_TRUE(contents.count(""));
  disk.Flush(opened.handle);
  EXPECT_EQ(ContentsOf(disk.PossibleImages(1000, 1), "/save/a"), std::set<std::string>{"data"});
}

TEST(SimulatedDisk, RenamesBeforeTheDirectoryFlushSurviveAsAPrefix) {
  SimulatedDisk disk(
      SimulatedDisk::Image{{{"/save/old", "1"}, {"/save/new", "2"}}, {"/", "/save"}});
  disk.Rename("/save/old", "/save/bak");
  disk.Rename("/save/new", "/save/old");
  std::vector<SimulatedDisk::Image> images = disk.PossibleImages(1000, 1);
  // Two queued renames leave 0, 1 or 2 of them done, and the index is the number done. In the
  // middle state no file is called /save/old, and the second rename never appears without the
  // first.
  ASSERT_EQ(images.size(), 3u);
  EXPECT_EQ(images[0].files,
            (std::map<std::string, std::string>{{"/save/new", "2"}, {"/save/old", "1"}}));
  EXPECT_EQ(images[1].files,
            (std::map<std::string, std::string>{{"/save/bak", "1"}, {"/save/new", "2"}}));
  EXPECT_EQ(images[2].files,
            (std::map<std::string, std::string>{{"/save/bak", "1"}, {"/save/old", "2"}}));
  disk.FlushDirectory("/save");
  EXPECT_EQ(disk.PossibleImages(1000, 1).size(), 1u);
}

TEST(SimulatedDisk, ACutFailsThatCallAndEveryLaterOneWithoutEffect) {
  SimulatedDisk disk;
  // Opening the file is call 1 and still works, so the write is the first call to fail.
  disk.CutPowerBefore(2);
  auto opened = disk.OpenForWrite("/save/a");
  EXPECT_FALSE(opened.error);
  EXPECT_EQ(disk.Write(opened.handle, "x"), std::errc::io_error);
  EXPECT_EQ(disk.Rename("/save/a", "/save/b"), std::errc::io_error);
  // The file shows up empty: the open took effect and the write did not. LiveFiles is not counted
  // as a call and still answers after the cut.
  EXPECT_EQ(disk.LiveFiles(), (std::map<std::string, std::string>{{"/save/a", ""}}));
}

TEST(SimulatedDisk, ManyUnflushedWritesAreSampledWithBothExtremes) {
  SimulatedDisk disk;
  auto opened = disk.OpenForWrite("/save/a");
  for (int i = 0; i < 20; ++i) disk.Write(opened.handle, "x");
  // Twenty writes allow 3^20 combinations, about 3.5 billion, before the new name is even
  // considered, so the limit of 100 forces sampling.
  std::vector<SimulatedDisk::Image> images = disk.PossibleImages(100, 1);
  EXPECT_EQ(images.size(), 100u);
  EXPECT_EQ(images[0].files.at("/save/a"), std::string(20, 'x'));
  EXPECT_TRUE(images[1].files.empty()) << "nothing reached the disk, not even the name";
}

}  // namespace
