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

}  // namespace

FileSystem::OpenResult PosixFileSystem::OpenForWrite(const std::filesystem::path& file) {
  int fd = RetryOnInterrupt(
      [&] { return ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644); });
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
  if (::mkdir(directory.c_str(), 0755) != 0) return LastError();
  return {};
}

FileSystem::ReadResult PosixFileSystem::Read(const std::filesystem::path& file) {
  ReadResult result;
  int fd = RetryOnInterrupt([&] { return ::open(file.c_str(), O_RDONLY | O_CLOEXEC); });
  if (fd < 0) {
    result.error = LastError();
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
