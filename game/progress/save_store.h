// The one door to the save store: every persistent value of the game goes through here.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/progress/progress_enums.h"

namespace escape {

// A static class over the engine's KeyValueStore system. Each call hands its arguments unchanged
// to the store and returns its answer: no caching, no error handling of its own (a save path
// that would leave the save directory throws std::invalid_argument from the store).
//
// T is one of bool, std::string, std::vector<ItemTypes>, std::vector<ItemStatus>,
// std::vector<LogicStatus>; lists are stored as lists of 32-bit integers. Load also takes
// MaybeList<E> (an optional list), whose nullopt default stands for "no list".
//
// Without a KeyValueStore system (some unit tests) nothing is stored: Save does nothing, Load
// gives the default and KeyExists answers false.
class SaveStore {
 public:
  SaveStore() = delete;

  template <class E>
  using MaybeList = std::optional<std::vector<E>>;

  // After return the value is stored under `key` in `filePath`, replacing an earlier value of the
  // key and leaving the file's other keys as they were.
  template <class T>
  static void Save(const std::string& key, const T& param, const std::string& filePath);

  // The value last saved under `key` in `filePath`; `defaultValue` when the file or the key does
  // not exist (or the key holds another type).
  template <class T>
  static T Load(const std::string& key, const std::string& filePath, const T& defaultValue);

  // true exactly when the file exists and holds the key.
  static bool KeyExists(const std::string& key, const std::string& filePath);

  // Test hook: called after every Save with (key, filePath), so tests can check the order of
  // writes. Pass an empty function to remove it.
  using WriteObserver = std::function<void(const std::string& key, const std::string& filePath)>;
  static void SetWriteObserver(WriteObserver observer);
};

}  // namespace escape
