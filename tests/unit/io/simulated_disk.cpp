// An in-memory file system that models what survives a power cut.
#include "tests/unit/io/simulated_disk.h"

#include <random>

namespace testing_support {
namespace {

// Keeps a live and a durable view of file contents and of the name table, plus a queue of the
// differences. Calls change the live view at once and queue a pending write in the inode or a name
// change in unflushed_; Flush and FlushDirectory settle these into the durable view.
// PossibleImages replays choices from what is still queued over the durable view to build the
// states a power cut could leave. Each file system call starts with Failing, which counts it and
// applies the cut.
std::error_code Error(std::errc code) { return std::make_error_code(code); }

// Works on the text of the path alone: "/save/a" gives "/save". Directories are compared as
// strings, so "/save/" with a trailing slash would not match.
std::string ParentOf(const std::string& name) {
  return std::filesystem::path(name).parent_path().string();
}

}  // namespace

SimulatedDisk::SimulatedDisk() : SimulatedDisk(Image{{}, {"/", "/save"}}) {}

SimulatedDisk::SimulatedDisk(Image image) : directories_(std::move(image.directories)) {
  directories_.insert("/");
  for (auto& [name, content] : image.files) {
    // Files from an image start fully flushed, with equal live and durable content and nothing
    // pending, so a disk just built from an image has exactly one possible image.
    inodes_.push_back({content, content, {}});
    // The index serves as the inode's id in both name maps, in open files and in queued changes,
    // so elements of inodes_ must never be erased or reordered.
    int id = static_cast<int>(inodes_.size()) - 1;
    liveNames_[name] = id;
    durableNames_[name] = id;
  }
}

bool SimulatedDisk::Failing() {
  // The call is counted before the test, so a cut set before call 2 lets the first call through (1
  // >= 2 is false) and fails the second.
  ++calls_;
  return PowerIsCut();
}

bool SimulatedDisk::DirectoryExists(const std::filesystem::path& directory) const {
  return directories_.count(directory.string()) > 0;
}

// Shared by the live map, the durable map and the replay in PossibleImages. The change carries its
// inode id, so it can be applied without looking the name up in a map that may be in a different
// state. A bind or rename replaces whatever the target name pointed to.
void SimulatedDisk::Apply(const NameChange& change, std::map<std::string, int>& names) {
  switch (change.kind) {
    case ChangeKind::kBind:
      names[change.name] = change.inode;
      break;
    case ChangeKind::kRename:
      names.erase(change.name);
      names[change.to] = change.inode;
      break;
    case ChangeKind::kRemove:
      names.erase(change.name);
      break;
  }
}

std::map<std::string, std::string> SimulatedDisk::LiveFiles() const {
  std::map<std::string, std::string> files;
  for (const auto& [name, id] : liveNames_) files[name] = inodes_[id].live;
  return files;
}

engine::FileSystem::OpenResult SimulatedDisk::OpenForWrite(const std::filesystem::path& file) {
  if (Failing()) return {Error(std::errc::io_error), {}};
  if (!DirectoryExists(file.parent_path()))
    return {Error(std::errc::no_such_file_or_directory), {}};
  if (DirectoryExists(file)) return {Error(std::errc::is_a_directory), {}};
  // Emptying a file is modelled as a fresh inode bound to the name: after a power cut the name
  // shows the old content, or the new content so far as it reached the device.
  inodes_.push_back({});
  int id = static_cast<int>(inodes_.size()) - 1;
  NameChange bind{ChangeKind::kBind, file.string(), {}, id};
  // Only the live name moves to the new inode. The previous inode is left untouched, because
  // durableNames_ can still point to it until the directory is flushed.
  Apply(bind, liveNames_);
  unflushed_.push_back(bind);
  int handle = nextHandle_++;
  open_[handle] = {id, 0};
  return {{}, engine::FileHandle{handle}};
}

std::error_code SimulatedDisk::Write(engine::FileHandle handle, std::string_view bytes) {
  if (Failing()) return Error(std::errc::io_error);
  auto it = open_.find(handle.id);
  if (it == open_.end()) return Error(std::errc::bad_file_descriptor);
  Inode& inode = inodes_[it->second.inode];
  size_t at = it->second.offset;
  // Growing first gives replace a full range to overwrite: two bytes written at offset 3 of a
  // 3-byte file need a size of 5.
  if (inode.live.size() < at + bytes.size()) inode.live.resize(at + bytes.size(), '\0');
  inode.live.replace(at, bytes.size(), bytes);
  // Each write is queued separately with its own offset and a copy of its bytes, since a power cut
  // may keep one and lose the next.
  inode.pending.push_back({at, std::string(bytes)});
  it->second.offset += bytes.size();
  return {};
}

std::error_code SimulatedDisk::Flush(engine::FileHandle handle) {
  if (Failing()) return Error(std::errc::io_error);
  auto it = open_.find(handle.id);
  if (it == open_.end()) return Error(std::errc::bad_file_descriptor);
  Inode& inode = inodes_[it->second.inode];
  inode.durable = inode.live;
  // The durable content now includes these writes; left in the queue, they would still count as
  // writes that can be lost. The file's name is not touched and needs FlushDirectory.
  inode.pending.clear();
  return {};
}

std::error_code SimulatedDisk::Close(engine::FileHandle handle) {
  bool failing = Failing();
  open_.erase(handle.id);  // released even when the call fails, as POSIX close does
  return failing ? Error(std::errc::io_error) : std::error_code{};
}

std::error_code SimulatedDisk::Rename(const std::filesystem::path& from,
                                      const std::filesystem::path& to) {
  if (Failing()) return Error(std::errc::io_error);
  auto it = liveNames_.find(from.string());
  if (it == liveNames_.end()) return Error(std::errc::no_such_file_or_directory);
  if (!DirectoryExists(to.parent_path())) return Error(std::errc::no_such_file_or_directory);
  NameChange rename{ChangeKind::kRename, from.string(), to.string(), it->second};
  Apply(rename, liveNames_);
  unflushed_.push_back(rename);
  return {};
}

std::error_code SimulatedDisk::FlushDirectory(const std::filesystem::path& directory) {
  if (Failing()) return Error(std::errc::io_error);
  if (!DirectoryExists(directory)) return Error(std::errc::no_such_file_or_directory);
  // Changes in this directory become durable; those elsewhere stay pending, in order.
  std::vector<NameChange> remaining;
  for (const NameChange& change : unflushed_) {
    // A rename settles here only when both of its ends lie in this directory; a bind or a removal
    // has just the one name to check.
    bool here = ParentOf(change.name) == directory.string() &&
                (change.kind != ChangeKind::kRename || ParentOf(change.to) == directory.string());
    if (here) {
      Apply(change, durableNames_);
    } else {
      remaining.push_back(change);
    }
  }
  unflushed_ = std::move(remaining);
  return {};
}

std::error_code SimulatedDisk::MakeDirectory(const std::filesystem::path& directory) {
  if (Failing()) return Error(std::errc::io_error);
  // Files and directories share one namespace, so an existing file of that name blocks the
  // directory too.
  if (DirectoryExists(directory) || liveNames_.count(directory.string()))
    return Error(std::errc::file_exists);
  if (!DirectoryExists(directory.parent_path())) return Error(std::errc::no_such_file_or_directory);
  directories_.insert(directory.string());
  return {};
}

engine::FileSystem::ReadResult SimulatedDisk::Read(const std::filesystem::path& file) {
  if (Failing()) return {Error(std::errc::io_error), {}};
  auto it = liveNames_.find(file.string());
  if (it == liveNames_.end()) return {Error(std::errc::no_such_file_or_directory), {}};
  return {{}, inodes_[it->second].live};
}

std::error_code SimulatedDisk::Remove(const std::filesystem::path& file) {
  if (Failing()) return Error(std::errc::io_error);
  auto it = liveNames_.find(file.string());
  if (it == liveNames_.end()) return Error(std::errc::no_such_file_or_directory);
  NameChange remove{ChangeKind::kRemove, file.string(), {}, it->second};
  Apply(remove, liveNames_);
  unflushed_.push_back(remove);
  return {};
}

engine::FileSystem::ListResult SimulatedDisk::List(const std::filesystem::path& directory) {
  if (Failing()) return {Error(std::errc::io_error), {}};
  if (!DirectoryExists(directory)) return {Error(std::errc::no_such_file_or_directory), {}};
  ListResult result;
  for (const auto& [name, id] : liveNames_) {
    if (ParentOf(name) == directory.string())
      result.names.push_back(std::filesystem::path(name).filename());
  }
  for (const std::string& dir : directories_) {
    // The first test is needed for the root: the parent of "/" is "/" itself, so it would
    // otherwise be listed as its own child.
    if (dir != directory.string() && ParentOf(dir) == directory.string())
      result.names.push_back(std::filesystem::path(dir).filename());
  }
  return result;
}

uint64_t SimulatedDisk::PossibleImageCount(uint64_t cap) const {
  // With n queued name changes, 0 to n of them can survive, hence the 1 added. Two changes and two
  // pending writes give 3 * 3 * 3 = 27. This counts combinations, and some of them may produce
  // equal images.
  uint64_t count = unflushed_.size() + 1;
  for (const Inode& inode : inodes_) {
    for (size_t i = 0; i < inode.pending.size(); ++i) {
      count *= 3;
      // Leaving as soon as the cap is reached keeps the product from growing by a factor of three
      // for each further write.
      if (count >= cap) return cap;
    }
  }
  return std::min(count, cap);
}

std::vector<SimulatedDisk::Image> SimulatedDisk::PossibleImages(size_t limit, uint64_t seed) const {
  // One choice per unflushed write (0 kept, 1 lost, 2 garbage), and how many name changes survive.
  struct WriteRef {
    int inode;
    size_t index;
  };
  std::vector<WriteRef> writes;
  // Collects the writes inode by inode in the order they were made, so that applying them by index
  // lets a later write cover an earlier one.
  for (size_t id = 0; id < inodes_.size(); ++id) {
    for (size_t i = 0; i < inodes_[id].pending.size(); ++i)
      writes.push_back({static_cast<int>(id), i});
  }
  const size_t changes = unflushed_.size();
  std::mt19937_64 rng(seed);

  auto build = [&](const std::vector<int>& choice, size_t keptChanges) {
    std::map<std::string, int> names = durableNames_;
    for (size_t i = 0; i < keptChanges; ++i) Apply(unflushed_[i], names);
    std::map<int, std::string> contents;
    for (size_t id = 0; id < inodes_.size(); ++id)
      contents[static_cast<int>(id)] = inodes_[id].durable;
    for (size_t w = 0; w < writes.size(); ++w) {
      if (choice[w] == 1) continue;
      const PendingWrite& pending = inodes_[writes[w].inode].pending[writes[w].index];
      std::string bytes = pending.bytes;
      if (choice[w] == 2) {
        // Garbage keeps the length of the write. Its bytes come from the shared generator, so
        // equal queues and an equal seed repeat the same images.
        for (char& c : bytes) c = static_cast<char>(rng());
      }
      std::string& content = contents[writes[w].inode];
      // A kept write behind a lost one leaves a gap of NULs: with "ab" at 0 lost and "cd" at 2
      // kept, an empty file becomes two NULs followed by "cd".
      if (content.size() < pending.offset + bytes.size())
        content.resize(pending.offset + bytes.size(), '\0');
      content.replace(pending.offset, bytes.size(), bytes);
    }
    Image image;
    image.directories = directories_;
    // Content is reachable only through a surviving name, so data in an inode whose name was lost
    // does not appear, even if it was flushed.
    for (const auto& [name, id] : names) image.files[name] = contents[id];
    return image;
  };

  std::vector<Image> images;
  // The cap is one above the limit so that "exactly limit" and "more than limit" stay apart.
  // Capped at the limit itself, a huge count would look as if it fitted and all of it would be
  // enumerated.
  uint64_t total = PossibleImageCount(static_cast<uint64_t>(limit) + 1);
  if (total <= limit) {
    std::vector<int> choice(writes.size(), 0);
    for (;;) {
      // Images for one choice follow each other by the number of name changes kept, starting at
      // none, so without pending writes the index equals that number.
      for (size_t kept = 0; kept <= changes; ++kept) images.push_back(build(choice, kept));
      // A digit that reaches 3 returns to 0 and carries into the next: {2,0} becomes {0,1}. When
      // the carry runs off the end all combinations are done; without writes that happens after
      // the first round.
      size_t digit = 0;  // next combination, counting in base 3
      while (digit < choice.size() && ++choice[digit] == 3) choice[digit++] = 0;
      if (digit == choice.size()) break;
    }
    return images;
  }
  // Everything kept comes first and everything lost second, ahead of the random draws, so a caller
  // can find the extremes at indices 0 and 1.
  images.push_back(build(std::vector<int>(writes.size(), 0), changes));
  images.push_back(build(std::vector<int>(writes.size(), 1), 0));
  while (images.size() < limit) {
    std::vector<int> choice(writes.size());
    // Draws are independent and not compared with earlier ones, so the same combination may occur
    // more than once.
    for (int& c : choice) c = static_cast<int>(rng() % 3);
    images.push_back(build(choice, static_cast<size_t>(rng() % (changes + 1))));
  }
  return images;
}

}  // namespace testing_support
