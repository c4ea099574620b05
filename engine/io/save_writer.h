// How one save file reaches the disk: the durable replace recipe, behind a seam for test doubles.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "engine/io/file_system.h"
#include "engine/io/save_paths.h"

namespace engine {

struct SaveWriteResult {
  std::error_code error;  // empty on success
  std::string step;       // the step that failed, e.g. "flush the directory"

  explicit operator bool() const { return !error; }
};

// Replaces the content of one save file. Implementations must not throw.
class SaveWriter {
 public:
  virtual ~SaveWriter() = default;
  // Makes `bytes` the content of paths.main. With rotateBackup the current main file (known to be
  // good) becomes paths.backup; otherwise the backup is left alone.
  virtual SaveWriteResult Replace(FileSystem& fs, const SaveFilePaths& paths,
                                  std::string_view bytes, bool rotateBackup) = 0;
};

// The store's writer. Steps: write the temporary file, flush it, close it, rename the main file
// to the backup (when rotating), rename the temporary file over the main file, flush the
// directory. Until the last step succeeds nothing is acknowledged, and at every moment the
// previous content is intact under the main or the backup name. When a step fails the renames
// already made are undone (best effort), so the main file keeps its old bytes whenever the file
// system still allows it, and the temporary file is removed.
class DurableSaveWriter final : public SaveWriter {
 public:
  SaveWriteResult Replace(FileSystem& fs, const SaveFilePaths& paths, std::string_view bytes,
                          bool rotateBackup) override;
};

}  // namespace engine
