// An in-memory file system that models what survives a power cut: unflushed writes and directory
// changes made since the directory's last flush may each be lost.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/io/file_system.h"

namespace testing_support {

// File contents live in inodes; names map to inodes. Writes reach the device only at Flush
// (until then each may be applied, dropped or turned to garbage); name changes (creation,
// rename, removal) reach it only at FlushDirectory (until then a power cut keeps a prefix of
// them, in order). Directories themselves are made durable at once, a simplification the save
// store does not depend on. Also serves as a plain fast in-memory file system.
class SimulatedDisk final : public engine::FileSystem {
 public:
  // What the device holds after a power cut: file name -> content, plus the directories.
  struct Image {
    std::map<std::string, std::string> files;
    std::set<std::string> directories;
  };

  explicit SimulatedDisk(Image image);
  // An empty device with the directory "/save".
  SimulatedDisk();

  // Power fails just before call number `call` (1-based, every call counts): that call and all
  // later ones fail with EIO and change nothing.
  void CutPowerBefore(int call) { cutBefore_ = call; }
  int Calls() const { return calls_; }
  bool PowerIsCut() const { return cutBefore_ > 0 && calls_ >= cutBefore_; }

  // What a reader sees now.
  std::map<std::string, std::string> LiveFiles() const;

  // How many device states a power cut now could leave (3 per unflushed write times one more
  // than the unflushed name changes), saturating at `cap`.
  uint64_t PossibleImageCount(uint64_t cap) const;
  // Those states: all of them when there are at most `limit`, else `limit` drawn at random with
  // the two extremes (everything kept, everything lost) always among them.
  std::vector<Image> PossibleImages(size_t limit, uint64_t seed) const;

  OpenResult OpenForWrite(const std::filesystem::path& file) override;
  std::error_code Write(engine::FileHandle handle, std::string_view bytes) override;
  std::error_code Flush(engine::FileHandle handle) override;
  std::error_code Close(engine::FileHandle handle) override;
  std::error_code Rename(const std::filesystem::path& from,
                         const std::filesystem::path& to) override;
  std::error_code FlushDirectory(const std::filesystem::path& directory) override;
  std::error_code MakeDirectory(const std::filesystem::path& directory) override;
  ReadResult Read(const std::filesystem::path& file) override;
  std::error_code Remove(const std::filesystem::path& file) override;
  ListResult List(const std::filesystem::path& directory) override;

 private:
  struct PendingWrite {
    size_t offset;
    std::string bytes;
  };
  struct Inode {
    std::string durable;  // as of the last Flush
    std::string live;
    std::vector<PendingWrite> pending;  // since the last Flush, in order
  };
  enum class ChangeKind { kBind, kRename, kRemove };
  struct NameChange {
    ChangeKind kind;
    std::string name;  // bound, renamed from, or removed
    std::string to;    // renamed to
    int inode;
  };
  struct OpenFile {
    int inode;
    size_t offset;
  };

  bool Failing();
  bool DirectoryExists(const std::filesystem::path& directory) const;
  static void Apply(const NameChange& change, std::map<std::string, int>& names);

  std::vector<Inode> inodes_;
  std::map<std::string, int> liveNames_;
  std::map<std::string, int> durableNames_;
  std::vector<NameChange> unflushed_;
  std::set<std::string> directories_;
  std::map<int, OpenFile> open_;
  int nextHandle_ = 1;
  int calls_ = 0;
  int cutBefore_ = 0;
};

}  // namespace testing_support
