// The one door to the save store: every persistent value of the game goes through here.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/save_schema.h"
#include "game/progress/progress_enums.h"

namespace escape {

// A static class over the engine's KeyValueStore system. Each call hands its arguments unchanged
// to the store and returns its answer: no caching, no error handling of its own (a save path
// that would leave the save directory throws std::invalid_argument from the store).
//
// Inside a step (a tap, a frame) a save is staged and written with everything else the step saved
// at its end (docs/save-format.md, the commit point): Save's false then means the value can
// never be stored (a newer save file, text that is not UTF-8); a write that fails at the step's
// end is kept, retried by the store on its own, and raised on its `saveFailed` list, which the
// game screen shows as a notice. Outside any step Save answers whether the write worked.
//
// T is one of bool, std::string, std::vector<ItemTypes>, std::vector<ItemStatus>,
// std::vector<LogicStatus>; lists are stored as lists of 32-bit integers. Load also takes
// MaybeList<E> (an optional list), whose nullopt default stands for "no list".
//
// Without a KeyValueStore system (some unit tests) nothing is stored: Save does nothing (and
// answers true: there is nothing to fail), Load gives the default and KeyExists answers false.
class SaveStore {
 public:
  SaveStore() = delete;

  template <class E>
  using MaybeList = std::optional<std::vector<E>>;

  // After return the value is stored under `key` in `filePath`, replacing an earlier value of the
  // key and leaving the file's other keys as they were. The store's answer: false when the
  // value was refused or (outside a step) not written; logged by the store.
  template <class T>
  static bool Save(const std::string& key, const T& param, const std::string& filePath);

  // The value last saved under `key` in `filePath`; `defaultValue` when the file or the key does
  // not exist (or the key holds another type).
  template <class T>
  static T Load(const std::string& key, const std::string& filePath, const T& defaultValue);

  // true exactly when the file exists and holds the key.
  static bool KeyExists(const std::string& key, const std::string& filePath);

  // Tells the store what the file must hold (save_schemas.h), before its first use: a file that
  // does not is treated as damaged. The common files ("Collection", "selected_language") are
  // declared by SaveStore itself on its first call.
  static void DeclareSchema(const std::string& filePath, engine::SaveSchema schema);

  // Test hook: called after every Save with (key, filePath), so tests can check the order of
  // writes. Pass an empty function to remove it.
  using WriteObserver = std::function<void(const std::string& key, const std::string& filePath)>;
  static void SetWriteObserver(WriteObserver observer);
};

}  // namespace escape
