// Test doubles of the unit tests and the kill harness: save writers that each leave out part of
// the durable recipe. The checks of the store (power loss, process death) must catch every one.
#pragma once

#include <algorithm>
#include <string_view>

#include "engine/io/file_system.h"
#include "engine/io/save_writer.h"

namespace testing_support {

// Writes straight into the save file, piece by piece as a streaming serialiser would, with no
// temporary file, no flush and no backup.
class InPlaceWriter final : public engine::SaveWriter {
 public:
  static constexpr size_t kPiece = 4;

  engine::SaveWriteResult Replace(engine::FileSystem& fs, const engine::SaveFilePaths& paths,
                                  std::string_view bytes, bool) override {
    engine::FileSystem::OpenResult opened = fs.OpenForWrite(paths.main);
    if (opened.error) return {opened.error, "open"};
    for (size_t at = 0; at < bytes.size(); at += kPiece) {
      if (std::error_code e =
              fs.Write(opened.handle, bytes.substr(at, std::min(kPiece, bytes.size() - at)))) {
        fs.Close(opened.handle);
        return {e, "write"};
      }
    }
    if (std::error_code e = fs.Close(opened.handle)) return {e, "close"};
    return {};
  }
};

// The durable recipe with one of its flushes left out.
class SkippedFlushWriter final : public engine::SaveWriter {
 public:
  enum class Skip { kFileFlush, kDirectoryFlush };
  explicit SkippedFlushWriter(Skip skip) : skip_(skip) {}

  engine::SaveWriteResult Replace(engine::FileSystem& fs, const engine::SaveFilePaths& paths,
                                  std::string_view bytes, bool rotateBackup) override {
    engine::FileSystem::OpenResult opened = fs.OpenForWrite(paths.temp);
    if (opened.error) return {opened.error, "open"};
    std::error_code e = fs.Write(opened.handle, bytes);
    if (!e && skip_ != Skip::kFileFlush) e = fs.Flush(opened.handle);
    std::error_code closed = fs.Close(opened.handle);
    if (e || closed) return {e ? e : closed, "write"};
    if (rotateBackup) {
      if (std::error_code r = fs.Rename(paths.main, paths.backup)) return {r, "rotate"};
    }
    if (std::error_code r = fs.Rename(paths.temp, paths.main)) return {r, "rename"};
    if (skip_ != Skip::kDirectoryFlush) {
      if (std::error_code d = fs.FlushDirectory(paths.directory)) return {d, "flush directory"};
    }
    return {};
  }

 private:
  Skip skip_;
};

}  // namespace testing_support
