// A least-recently-used store of textures, bounded by the bytes they take.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "engine/backends/sdl/sdl_handles.h"

namespace engine::sdl {

// Entries carry a texture, its size in pixels and whatever else the user keeps with it (Extra).
// The cache counts frames: an entry found or added during the current frame is never evicted in
// it, so a frame that needs more than the budget still draws completely; EndFrame then evicts the
// oldest entries until the budget holds again.
template <class Key, class Extra, class Hash = std::hash<Key>>
class TextureCache {
 public:
  struct Entry {
    TexturePtr texture;
    int width = 0, height = 0;
    Extra extra{};
    uint64_t lastUsedFrame = 0;
  };

  explicit TextureCache(size_t budgetBytes) : budget_(budgetBytes) {}

  // The entry, marked as used this frame; null when absent.
  Entry* Find(const Key& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.lastUsedFrame = frame_;
    return &it->second;
  }

  Entry& Insert(const Key& key, TexturePtr texture, int width, int height, Extra extra) {
    Entry& e = entries_[key];
    bytes_ -= Bytes(e);
    e.texture = std::move(texture);
    e.width = width;
    e.height = height;
    e.extra = std::move(extra);
    e.lastUsedFrame = frame_;
    bytes_ += Bytes(e);
    return e;
  }

  void EndFrame() {
    while (bytes_ > budget_) {
      auto oldest = entries_.end();
      for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->second.lastUsedFrame < frame_ &&
            (oldest == entries_.end() || it->second.lastUsedFrame < oldest->second.lastUsedFrame))
          oldest = it;
      }
      if (oldest == entries_.end()) break;
      bytes_ -= Bytes(oldest->second);
      entries_.erase(oldest);
    }
    ++frame_;
  }

  void Clear() {
    entries_.clear();
    bytes_ = 0;
  }

  size_t Bytes() const { return bytes_; }
  size_t Size() const { return entries_.size(); }

 private:
  static size_t Bytes(const Entry& e) {
    return static_cast<size_t>(e.width) * static_cast<size_t>(e.height) * 4;
  }

  std::unordered_map<Key, Entry, Hash> entries_;
  size_t budget_;
  size_t bytes_ = 0;
  uint64_t frame_ = 1;
};

}  // namespace engine::sdl
