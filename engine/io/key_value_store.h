// The file-backed key-value save store: typed values under keys, one file per save path.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine {

class FileSystem;
class SaveWriter;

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
// Each file is read once and kept in memory; the store assumes it is the only writer of its
// directory. Main thread only.
class KeyValueStore : public EngineSystem {
 public:
  explicit KeyValueStore(std::filesystem::path saveDir);
  KeyValueStore(std::filesystem::path saveDir, std::unique_ptr<FileSystem> fileSystem);
  // With another writer than the durable one: for tests that prove the checks catch careless ones.
  KeyValueStore(std::filesystem::path saveDir, std::unique_ptr<FileSystem> fileSystem,
                std::unique_ptr<SaveWriter> writer);
  ~KeyValueStore() override;
  void Tick(double) override {}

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
  // Saves that reached the disk in this run. Where the disk is a cache of persistent storage
  // (a browser's), a change means the cache must be written back.
  uint64_t Writes() const;

 private:
  struct Impl;
  std::filesystem::path saveDir_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
