// Sprite picture files as textures, rasterised at the pixel sizes frames draw them at.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

#include <SDL.h>

#include "engine/backends/sdl/sdl_handles.h"
#include "engine/backends/sdl/svg_document.h"
#include "engine/backends/sdl/texture_cache.h"
#include "engine/core/math.h"

namespace engine::sdl {

// An SVG is rasterised at exactly the size asked for, so it stays sharp at any window size; a
// PNG is loaded once at its own size and scaled when drawn. Textures belong to the renderer
// given at construction (or attached later), which must outlive the cache. A file that cannot be
// read or decoded is tried once; later requests fail at once with the same reason.
// Prepare rasterises ahead without a renderer, so the first frame's pictures can be made while
// the window opens; Get then only uploads them.
class SpriteCache {
 public:
  struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool opaque = false;  // every pixel fully opaque: may be copied without blending
  };

  // Largest side rasterised; bigger requests are rasterised at this and scaled up.
  static constexpr int kMaxSide = 4096;

  // `renderer` may be null until AttachRenderer.
  SpriteCache(SDL_Renderer* renderer, size_t budgetBytes);
  void AttachRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }

  // Rasterises the file for a later Get of the same size. Needs no renderer; must not run
  // alongside any other call on this cache.
  void Prepare(const std::filesystem::path& file, int width, int height);

  // The picture's own size (SVG width and height, PNG pixels); nothing when it cannot be read.
  std::optional<engine::Vec2> NaturalSize(const std::filesystem::path& file);

  // The file for drawing at width x height pixels; null with the reason in *error when the file
  // cannot be read or decoded. Valid until EndFrame.
  const Picture* Get(const std::filesystem::path& file, int width, int height, std::string* error);

  // A magenta and black checker, 8 x 8 cells, for what cannot be drawn.
  SDL_Texture* Placeholder();

  // Evicts least recently used textures over the budget.
  void EndFrame() { textures_.EndFrame(); }
  // Drops every texture (after the renderer lost them, or the window changed its size).
  void Clear();
  size_t Bytes() const { return textures_.Bytes(); }

 private:
  struct Key {
    std::string file;
    int width = 0, height = 0;  // 0 x 0: the file's own size
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<std::string>()(k.file) ^ (static_cast<size_t>(k.width) * 0x9E3779B1u) ^
             (static_cast<size_t>(k.height) << 20);
    }
  };

  struct Prepared {
    SurfacePtr surface;
    bool opaque = false;
  };

  bool IsSvg(const std::filesystem::path& file) const;
  // The key a request is served under, after the size rules; false when it cannot be served.
  bool KeyFor(const std::filesystem::path& file, int width, int height, Key& key,
              std::string* error);
  const SvgDocument* Document(const std::string& file, std::string* error);
  SurfacePtr Rasterise(const std::string& file, int width, int height, std::string* error);

  SDL_Renderer* renderer_;
  TextureCache<Key, bool, KeyHash> textures_;  // extra: opaque
  std::unordered_map<std::string, std::optional<SvgDocument>> documents_;
  std::unordered_map<std::string, std::string> failures_;  // file -> why it cannot be drawn
  std::unordered_map<Key, Prepared, KeyHash> prepared_;    // rasterised, not yet uploaded
  TexturePtr placeholder_;
  Picture scratch_;
};

}  // namespace engine::sdl
