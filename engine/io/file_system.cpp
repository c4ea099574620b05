// The device's file system through POSIX calls, every result checked.
#include "engine/io/file_system.h"

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

// Retries a call interrupted by a signal; the save store never wants EINTR to mean failure.
template <class F>
auto RetryOnInterrupt(F&& call) {
  for (;;) {
    auto result = call();
    if (result != -1 || errno != EINTR) return result;
  }
}

// What an entry that is not a regular file is, for messages.
const char* KindOf(mode_t mode) {
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

}  // namespace

FileSystem::OpenResult PosixFileSystem::OpenForWrite(const std::filesystem::path& file) {
  // Exclusive and without following a link: a link planted under the name cannot send the
  // bytes elsewhere. What is in the way is removed (unlink takes a link itself, never its target)
  // and the creation tried once more.
  auto create = [&] {
    return RetryOnInterrupt([&] {
      return ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    });
  };
  int fd = create();
  if (fd < 0 && errno == EEXIST) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
      return {std::make_error_code(std::errc::is_a_directory), {}};
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) return {LastError(), {}};
    fd = create();
  }
  if (fd < 0) return {LastError(), {}};
  return {{}, FileHandle{fd}};
}

std::error_code PosixFileSystem::Write(FileHandle handle, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = RetryOnInterrupt([&] { return ::write(handle.id, bytes.data(), bytes.size()); });
    if (n < 0) return LastError();
    // write() returning 0 for a non-empty buffer means the device takes nothing more.
    if (n == 0) return std::make_error_code(std::errc::no_space_on_device);
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return {};
}

std::error_code PosixFileSystem::Flush(FileHandle handle) {
  if (durability_ == Durability::kNoSync) return {};
  if (RetryOnInterrupt([&] { return ::fsync(handle.id); }) != 0) return LastError();
  return {};
}

std::error_code PosixFileSystem::Close(FileHandle handle) {
  // Linux releases the descriptor even when close() fails, so it is never retried; EINTR only
  // means the close was interrupted after the release.
  if (::close(handle.id) != 0 && errno != EINTR) return LastError();
  return {};
}

std::error_code PosixFileSystem::Rename(const std::filesystem::path& from,
                                        const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return LastError();
  return {};
}

std::error_code PosixFileSystem::FlushDirectory(const std::filesystem::path& directory) {
  if (durability_ == Durability::kNoSync) return {};
  int fd = RetryOnInterrupt(
      [&] { return ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (fd < 0) return LastError();
  std::error_code result;
  if (RetryOnInterrupt([&] { return ::fsync(fd); }) != 0) result = LastError();
  if (::close(fd) != 0 && errno != EINTR && !result) result = LastError();
  return result;
}

std::error_code PosixFileSystem::MakeDirectory(const std::filesystem::path& directory) {
  if (::mkdir(directory.c_str(), 0755) == 0) return {};
  std::error_code error = LastError();
  // A link to a directory elsewhere would take the saves below it out of the save directory.
  struct stat st {};
  if (error == std::errc::file_exists && ::lstat(directory.c_str(), &st) == 0 &&
      !S_ISDIR(st.st_mode))
    return std::make_error_code(std::errc::not_a_directory);
  return error;
}

FileSystem::ReadResult PosixFileSystem::Read(const std::filesystem::path& file) {
  ReadResult result;
  // Only a regular file is read: a link is not followed, a FIFO not waited on, a device not even
  // opened. The check after the open holds should the name change in between.
  struct stat named {};
  if (::lstat(file.c_str(), &named) == 0 && !S_ISREG(named.st_mode)) {
    result.error = std::make_error_code(std::errc::invalid_argument);
    result.notAFile = KindOf(named.st_mode);
    return result;
  }
  int fd = RetryOnInterrupt(
      [&] { return ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK); });
  if (fd < 0) {
    result.error = LastError();
    struct stat st {};
    if (errno == ELOOP && ::lstat(file.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
      result.notAFile = KindOf(st.st_mode);
    return result;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    result.error = std::make_error_code(std::errc::invalid_argument);
    result.notAFile = KindOf(st.st_mode);
    ::close(fd);
    return result;
  }
  char buffer[16384];
  for (;;) {
    ssize_t n = RetryOnInterrupt([&] { return ::read(fd, buffer, sizeof buffer); });
    if (n < 0) {
      result.error = LastError();
      break;
    }
    if (n == 0) break;
    if (result.bytes.size() + static_cast<size_t>(n) > kMaxReadBytes) {
      result.error = std::make_error_code(std::errc::file_too_large);
      break;
    }
    result.bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);  // read-only: nothing to lose if close reports an error
  if (result.error) result.bytes.clear();
  return result;
}

std::error_code PosixFileSystem::Remove(const std::filesystem::path& file) {
  if (::unlink(file.c_str()) != 0) return LastError();
  return {};
}

FileSystem::ListResult PosixFileSystem::List(const std::filesystem::path& directory) {
  ListResult result;
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) {
    result.error = LastError();
    return result;
  }
  for (;;) {
    errno = 0;
    dirent* entry = ::readdir(dir);
    if (entry == nullptr) {
      if (errno != 0) result.error = LastError();
      break;
    }
    std::string_view name = entry->d_name;
    if (name != "." && name != "..") result.names.emplace_back(name);
  }
  ::closedir(dir);
  return result;
}

}  // namespace engine
