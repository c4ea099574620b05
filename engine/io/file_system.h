// The file operations the save store needs, behind an interface so tests can inject faults.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

// An open file of a FileSystem; only meaningful to the file system that opened it.
struct FileHandle {
  int id = -1;
};

// Every call reports failure as an errno-style std::error_code and never throws. A missing file
// is reported as std::errc::no_such_file_or_directory so callers can tell it from damage.
class FileSystem {
 public:
  struct OpenResult {
    std::error_code error;
    FileHandle handle;
  };
  struct ReadResult {
    std::error_code error;
    std::string bytes;
    // Set (with `error`) when the name holds no regular file: "a symbolic link", "a directory",
    // "a FIFO", "a device", "a socket". Such a thing is never read, never waited on.
    const char* notAFile = nullptr;
  };
  struct ListResult {
    std::error_code error;
    std::vector<std::string> names;  // entry names only, without "." and ".."
  };

  virtual ~FileSystem() = default;

  // Creates a new, empty file of that name for writing, never through a symbolic link: whatever
  // other than a directory had the name (a leftover file, a link, a FIFO) is removed first, so
  // the link's target is never touched; a directory in the way is an error (is_a_directory).
  virtual OpenResult OpenForWrite(const std::filesystem::path& file) = 0;
  // Appends all of `bytes`; a short write is an error.
  virtual std::error_code Write(FileHandle handle, std::string_view bytes) = 0;
  // Makes what was written reach the storage device (fsync).
  virtual std::error_code Flush(FileHandle handle) = 0;
  // Releases the handle, also when it reports an error.
  virtual std::error_code Close(FileHandle handle) = 0;
  // Atomically gives `from` the name `to`, replacing a file already there.
  virtual std::error_code Rename(const std::filesystem::path& from,
                                 const std::filesystem::path& to) = 0;
  // Makes the directory's entries (creations, renames, removals) reach the storage device.
  virtual std::error_code FlushDirectory(const std::filesystem::path& directory) = 0;
  // Creates one directory; std::errc::file_exists when a directory of that name exists already,
  // std::errc::not_a_directory when something else (a file, a symbolic link) has the name.
  virtual std::error_code MakeDirectory(const std::filesystem::path& directory) = 0;
  // The whole content of a regular file; anything else under the name is refused (notAFile).
  virtual ReadResult Read(const std::filesystem::path& file) = 0;
  virtual std::error_code Remove(const std::filesystem::path& file) = 0;
  virtual ListResult List(const std::filesystem::path& directory) = 0;
};

// The device's own file system through POSIX calls. Files larger than kMaxReadBytes are refused
// with std::errc::file_too_large rather than read, so a garbage file cannot exhaust memory.
class PosixFileSystem final : public FileSystem {
 public:
  // kNoSync turns Flush and FlushDirectory into no-ops: only for measuring what durability costs.
  enum class Durability { kDurable, kNoSync };
  static constexpr size_t kMaxReadBytes = 16u << 20;

  explicit PosixFileSystem(Durability durability = Durability::kDurable)
      : durability_(durability) {}

  OpenResult OpenForWrite(const std::filesystem::path& file) override;
  std::error_code Write(FileHandle handle, std::string_view bytes) override;
  std::error_code Flush(FileHandle handle) override;
  std::error_code Close(FileHandle handle) override;
  std::error_code Rename(const std::filesystem::path& from,
                         const std::filesystem::path& to) override;
  std::error_code FlushDirectory(const std::filesystem::path& directory) override;
  std::error_code MakeDirectory(const std::filesystem::path& directory) override;
  ReadResult Read(const std::filesystem::path& file) override;
  std::error_code Remove(const std::filesystem::path& file) override;
  ListResult List(const std::filesystem::path& directory) override;

 private:
  Durability durability_;
};

}  // namespace engine
