// A file system held in memory: for runs that must leave no trace on disk and pay no fsync (the
// stage solver plays thousands of saves a second).
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/io/file_system.h"

namespace engine {

// Every directory exists; files live in a map and are gone with the object. Flushes do nothing.
class MemoryFileSystem final : public FileSystem {
 public:
  OpenResult OpenForWrite(const std::filesystem::path& file) override;
  std::error_code Write(FileHandle handle, std::string_view bytes) override;
  std::error_code Flush(FileHandle) override { return {}; }
  std::error_code Close(FileHandle handle) override;
  std::error_code Rename(const std::filesystem::path& from,
                         const std::filesystem::path& to) override;
  std::error_code FlushDirectory(const std::filesystem::path&) override { return {}; }
  std::error_code MakeDirectory(const std::filesystem::path&) override { return {}; }
  ReadResult Read(const std::filesystem::path& file) override;
  std::error_code Remove(const std::filesystem::path& file) override;
  ListResult List(const std::filesystem::path& directory) override;

 private:
  std::map<std::string, std::string> files_;
  std::map<int, std::string> open_;  // handle -> file name
  int nextHandle_ = 1;
};

}  // namespace engine
