// Atomic, durable whole-file writes and whole-file reads.
#include "engine/services/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace engine::services {
namespace {

// Replaces a file by way of a sibling ".tmp" file and a rename, reads files back whole, and
// screens names before they become paths. WriteFileAtomically goes through write, sync, close,
// rename and directory sync in that order. Fail builds its message from errno, so errno must still
// hold the failed call's value when it runs.
bool Fail(std::string* error, std::string what) {
  if (error) *error = std::move(what) + ": " + std::strerror(errno);
  return false;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // A write may take only part of the bytes: if 4 of 10 go out, the view shrinks to 6 and the
    // loop continues.
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents,
                         std::string* error) {
  const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : ".";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    if (error) *error = "create directory " + dir.string() + ": " + ec.message();
    return false;
  }
  const std::filesystem::path temp = file.string() + ".tmp";

  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(error, "open " + temp.string());
  // The sync comes before the rename, or a power cut could leave the final name on incomplete
  // data.
  bool written = WriteAll(fd, contents) && ::fsync(fd) == 0;
  // close and unlink can overwrite errno, so the first failure's value is kept for the message.
  int savedErrno = errno;
  if (::close(fd) != 0 && written) {
    written = false;
    savedErrno = errno;
  }
  if (!written) {
    ::unlink(temp.c_str());
    errno = savedErrno;
    return Fail(error, "write " + temp.string());
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    savedErrno = errno;
    ::unlink(temp.c_str());
    errno = savedErrno;
    return Fail(error, "rename over " + file.string());
  }
  // Flush the directory so the rename itself survives a power cut.
  int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  // An empty file sets failbit on `out`, not badbit on `in`, so it returns an empty string, not
  // nullopt.
  if (in.bad()) return std::nullopt;
  return out.str();
}

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name.size() > 64 || name.front() == '.') return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

}  // namespace engine::services
