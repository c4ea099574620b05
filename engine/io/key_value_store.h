// The file-backed key-value save store: typed values under keys, one file per save path.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/engine.h"
#include "engine/io/save_schema.h"

namespace engine {

class FileSystem;
class SaveWriter;

// A write of a save file that did not reach the disk.
struct SaveFailure {
  std::string savePath;
  std::string reason;  // the step and the error, as logged
};

// A save path ("tarnwell_save", "Collection") names one file in the save directory. Every Save
// is atomic and durable and leaves the other keys of that file as they were; Load gives back
// exactly what was saved. The store is an engine system: game code reaches it through
// Engine::System<KeyValueStore>().
//
// Failures: a save path that would leave the save directory (absolute, "..", separators that
// climb) throws std::invalid_argument and touches nothing. An I/O failure during Save leaves
// the previous file intact, is logged, and Save returns false; play goes on.
//
// Files, format and recovery are described in docs/save-format.md. In short: a save path "p"
// is the file "p.json" with the backup "p.json.bak"; a main file that cannot be used falls back
// to the backup; damaged copies are renamed aside ("p.json.damaged-1"), never overwritten, and
// logged; when no copy is usable the file reads as empty. A file written by a newer format is
// neither read nor replaced: saves to it return false. Save returns false, logged once per run
// of consecutive failures of that file, when the value cannot be stored: an I/O error at any
// step, or a key or text that is not valid UTF-8. Apart from the save path check nothing throws.
//
// Batches: between BeginBatch and the matching EndBatch (the engine opens one around every step,
// so around each tap and each frame) saves are staged in memory: loads answer them at once, and
// the end of the outermost batch writes each file that changed once, whole, in one atomic and
// durable replace. So all the changes one step makes to a file reach the disk together or not at
// all. A save staged in a batch returns true unless it can never be written (a newer file, text
// that is not UTF-8, logged); whether the write worked is known at the batch's end. A file whose
// write fails keeps its staged values (loads answer them, nothing is lost in memory), raises
// `saveFailed`, and is written again on its own: at the next change to it, and after 1, 2, 4,
// then every 8 seconds of frame time, until a write succeeds. Outside a batch a save is written
// at once and its answer is the write's; a failed one leaves nothing behind (but what an earlier
// failed batch staged stays staged).
//
// Each file is read once and kept in memory; the store assumes it is the only writer of its
// directory. Main thread only.
class KeyValueStore : public EngineSystem {
 public:
  // kEachSave writes every save at once, batch or not: the behaviour before batches, kept so
  // the game's kill test can show what it catches (--save-commit each).
  enum class CommitMode { kPerBatch, kEachSave };

  explicit KeyValueStore(std::filesystem::path saveDir);
  KeyValueStore(std::filesystem::path saveDir, std::unique_ptr<FileSystem> fileSystem);
  // With another writer than the durable one: for tests that prove the checks catch careless ones.
  KeyValueStore(std::filesystem::path saveDir, std::unique_ptr<FileSystem> fileSystem,
                std::unique_ptr<SaveWriter> writer);
  // Tries once more to write what is still staged.
  ~KeyValueStore() override;

  // Counts frame time for the retries of failed writes.
  void Tick(double deltaTime) override;
  void StepBegins() override { BeginBatch(); }
  void StepEnds() override { EndBatch(); }

  void BeginBatch();
  // The outermost end writes every file the batch changed, and every failed one whose retry is
  // due; failures raise `saveFailed` after all the writes.
  void EndBatch();
  void SetCommitMode(CommitMode mode);
  // Declares what the file must hold. A file read from the disk that breaks it is damaged (kept
  // aside, the backup used), and a save that would break it is refused: so a file of the right
  // checksum but the wrong shape is never used, nor rotated over a good backup. Declare before
  // the first use of the path; a later declaration reads the file again.
  void SetSchema(const std::string& savePath, SaveSchema schema);
  bool HasSchema(const std::string& savePath) const;
  // Whether some staged value has not reached the disk yet.
  bool HasUnsavedChanges() const;

  // Raised for every failed write that carried a change made since the last attempt (not for
  // the quiet retries of the same values).
  CallbackList<const SaveFailure&> saveFailed;

  bool SaveBool(const std::string& key, bool value, const std::string& filePath);
  bool SaveString(const std::string& key, const std::string& value, const std::string& filePath);
  bool SaveIntList(const std::string& key, const std::vector<int32_t>& value,
                   const std::string& filePath);

  // nullopt when the file or the key does not exist, or holds another type under that key.
  std::optional<bool> LoadBool(const std::string& key, const std::string& filePath);
  std::optional<std::string> LoadString(const std::string& key, const std::string& filePath);
  std::optional<std::vector<int32_t>> LoadIntList(const std::string& key,
                                                  const std::string& filePath);

  bool KeyExists(const std::string& key, const std::string& filePath);

  const std::filesystem::path& SaveDir() const { return saveDir_; }
  // Writes of save files that reached the disk in this run (a batch writes each changed file
  // once). Where the disk is a cache of persistent storage (a browser's), a change means the
  // cache must be written back.
  uint64_t Writes() const;

 private:
  struct Impl;
  void RaiseFailures();
  std::filesystem::path saveDir_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
