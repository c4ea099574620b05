// The durable replace recipe for one save file.
#include "engine/io/save_writer.h"

namespace engine {
namespace {

SaveWriteResult Failed(std::error_code error, const char* step) { return {error, step}; }

// Writes, flushes and closes the temporary file; the handle is closed on every path.
SaveWriteResult WriteTemp(FileSystem& fs, const SaveFilePaths& paths, std::string_view bytes) {
  FileSystem::OpenResult opened = fs.OpenForWrite(paths.temp);
  if (opened.error) return Failed(opened.error, "create the temporary file");
  if (std::error_code e = fs.Write(opened.handle, bytes)) {
    fs.Close(opened.handle);
    return Failed(e, "write the temporary file");
  }
  if (std::error_code e = fs.Flush(opened.handle)) {
    fs.Close(opened.handle);
    return Failed(e, "flush the temporary file");
  }
  if (std::error_code e = fs.Close(opened.handle)) return Failed(e, "close the temporary file");
  return {};
}

}  // namespace

SaveWriteResult DurableSaveWriter::Replace(FileSystem& fs, const SaveFilePaths& paths,
                                           std::string_view bytes, bool rotateBackup) {
  SaveWriteResult result = WriteTemp(fs, paths, bytes);
  if (!result) {
    fs.Remove(paths.temp);
    return result;
  }

  if (rotateBackup) {
    if (std::error_code e = fs.Rename(paths.main, paths.backup)) {
      fs.Remove(paths.temp);
      return Failed(e, "keep the previous file as the backup");
    }
  }

  if (std::error_code e = fs.Rename(paths.temp, paths.main)) {
    // Without the undo the old content would survive only as the backup.
    if (rotateBackup) fs.Rename(paths.backup, paths.main);
    fs.Remove(paths.temp);
    return Failed(e, "rename the temporary file over the save file");
  }

  if (std::error_code e = fs.FlushDirectory(paths.directory)) {
    // The new name may or may not reach the disk; put the old file back so that what the store
    // reads again matches the failure it reports.
    if (rotateBackup) {
      fs.Rename(paths.backup, paths.main);
    } else {
      fs.Rename(paths.main, paths.temp);
      fs.Remove(paths.temp);
    }
    fs.FlushDirectory(paths.directory);
    return Failed(e, "flush the directory");
  }
  return {};
}

}  // namespace engine
