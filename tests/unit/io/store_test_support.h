// Helpers shared by the save store tests: raw file access, log counting, typical save contents.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/key_value_store.h"
#include "engine/io/save_file_format.h"

namespace testing_support {

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Names in a directory, sorted.
inline std::vector<std::string> ListNames(const std::filesystem::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

inline size_t ErrorLines() {
  size_t n = 0;
  for (const engine::LogLine& line : engine::Log::Lines())
    n += line.level == engine::LogLevel::Error;
  return n;
}

// A stage's progress as the game saves it: 6 slots, 100 item states, 200 flags, two settings.
// Different `variant`s give different contents with every kind of 32-bit value in the flags.
inline engine::SaveEntries StageEntries(int variant) {
  std::vector<int32_t> slots(6, -1);
  std::vector<int32_t> items(100, 0);
  std::vector<int32_t> flags(200, 0);
  slots[static_cast<size_t>(variant % 6)] = variant % 50;
  items[static_cast<size_t>(variant % 100)] = 1 + variant % 2;
  flags[0] = variant;
  flags[1] = INT32_MIN;
  flags[2] = INT32_MAX;
  flags[3] = -1;
  flags[4] = 14;  // the sort puzzle keeps item numbers in flags
  for (size_t i = 5; i < flags.size(); ++i)
    flags[i] = static_cast<int32_t>((i * i + i / 7 + variant) % 3);
  return {
      {"is_data_created", true}, {"item_belonging", slots},           {"item_status", items},
      {"flag_status", flags},    {"sound_setting", variant % 2 == 0}, {"is_game_started", true}};
}

// Saves a value of any type through the store's typed calls.
inline bool SaveValueTo(engine::KeyValueStore& store, const std::string& key,
                        const engine::SaveValue& value, const std::string& savePath) {
  if (const bool* b = std::get_if<bool>(&value)) return store.SaveBool(key, *b, savePath);
  if (const std::string* s = std::get_if<std::string>(&value))
    return store.SaveString(key, *s, savePath);
  return store.SaveIntList(key, std::get<std::vector<int32_t>>(value), savePath);
}

// Everything the store answers for `keys` of one file, whatever the type under each key.
inline engine::SaveEntries LoadEntries(engine::KeyValueStore& store, const std::string& savePath,
                                       const std::vector<std::string>& keys) {
  engine::SaveEntries entries;
  for (const std::string& key : keys) {
    if (auto b = store.LoadBool(key, savePath)) entries[key] = *b;
    if (auto s = store.LoadString(key, savePath)) entries[key] = *s;
    if (auto l = store.LoadIntList(key, savePath)) entries[key] = *l;
  }
  return entries;
}

inline std::vector<std::string> KeysOf(const engine::SaveEntries& entries) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : entries) keys.push_back(key);
  return keys;
}

}  // namespace testing_support
