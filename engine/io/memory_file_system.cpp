// A file system held in memory.
#include "engine/io/memory_file_system.h"

namespace engine {
namespace {
// Keeps file contents in one map by path string, and open handles in another that leads back to
// such a string. A write goes from handle to name to bytes, so readers see it at once, before
// Close. Names are matched as spelled, without normalizing, so a file must be named the same way
// each time.
std::error_code Missing() { return std::make_error_code(std::errc::no_such_file_or_directory); }
std::error_code BadHandle() { return std::make_error_code(std::errc::bad_file_descriptor); }
}  // namespace

FileSystem::OpenResult MemoryFileSystem::OpenForWrite(const std::filesystem::path& file) {
  files_[file.string()].clear();
  int id = nextHandle_++;
  open_[id] = file.string();
  return {{}, FileHandle{id}};
}

std::error_code MemoryFileSystem::Write(FileHandle handle, std::string_view bytes) {
  auto it = open_.find(handle.id);
  if (it == open_.end()) return BadHandle();
  files_[it->second].append(bytes);
  return {};
}

std::error_code MemoryFileSystem::Close(FileHandle handle) {
  return open_.erase(handle.id) ? std::error_code() : BadHandle();
}

std::error_code MemoryFileSystem::Rename(const std::filesystem::path& from,
                                         const std::filesystem::path& to) {
  auto it = files_.find(from.string());
  if (it == files_.end()) return Missing();
  std::string bytes = std::move(it->second);
  // The source entry goes before the target is assigned, so renaming a file onto itself keeps its
  // bytes; an existing target is replaced.
  files_.erase(it);
  files_[to.string()] = std::move(bytes);
  return {};
}

FileSystem::ReadResult MemoryFileSystem::Read(const std::filesystem::path& file) {
  auto it = files_.find(file.string());
  if (it == files_.end()) return {Missing(), {}};
  return {{}, it->second};
}

std::error_code MemoryFileSystem::Remove(const std::filesystem::path& file) {
  return files_.erase(file.string()) ? std::error_code() : Missing();
}

FileSystem::ListResult MemoryFileSystem::List(const std::filesystem::path& directory) {
  ListResult result;
  for (const auto& [name, bytes] : files_) {
    std::filesystem::path path(name);
    // Matches direct children: for the directory "saves", "saves/a.json" is listed and
    // "saves/x/b.json" is not.
    if (path.parent_path() == directory) result.names.push_back(path.filename().string());
  }
  return result;
}

}  // namespace engine
