// Sprites as textures, rasterised at the pixel sizes frames draw them at.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/backends/sdl/sdl_handles.h"
#include "engine/backends/sdl/texture_cache.h"
#include "engine/core/math.h"

namespace engine::sdl {

// A sprite is one texture per size it is drawn at, whatever the number of its layers: the
// layers (SVG files rasterised at exactly that size, PNG files scaled to it) are composed into
// one picture once, so a view of five layers costs one copy a frame, not five blends. A picture
// with transparent margins keeps only the rows and columns that show something (`crop`), so an
// overlay the size of the canvas blends only where it draws. A lone PNG is kept at its own size
// and scaled when drawn.
//
// Rasterised layers are kept a while in a bounded store of their own, so sprites sharing a
// background (the frames of an animation, a view's states) rasterise it once. Surfaces are freed
// once uploaded. Textures belong to the renderer given at construction (or attached later),
// which must outlive the cache. A file that cannot be read or decoded is tried once; later
// requests fail at once with the same reason. Prepare rasterises ahead without a renderer, so
// the first frame's pictures can be made while the window opens; Get then only uploads them.
class SpriteCache {
 public:
  struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // the whole sprite, in raster pixels
    SDL_Rect crop{};            // the part of it the texture holds
    bool opaque = false;        // every pixel fully opaque: may be copied without blending
  };

  // Largest side rasterised; bigger requests are rasterised at this and scaled up.
  static constexpr int kMaxSide = 4096;

  // `renderer` may be null until AttachRenderer.
  SpriteCache(SDL_Renderer* renderer, size_t budgetBytes, size_t layerBudgetBytes);
  void AttachRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }

  // Rasterises a sprite for a later Get of the same size. Needs no renderer; must not run
  // alongside any other call on this cache.
  void Prepare(const std::string& sprite, const std::vector<std::filesystem::path>& layers,
               int width, int height);

  // What a frame will draw: a sprite, its layers (kept alive by the caller) and its size.
  struct Request {
    std::string sprite;
    const std::vector<std::filesystem::path>* layers = nullptr;
    int width = 0, height = 0;
  };
  // Prepare for many: the layer files the pictures need that are not kept yet, all pictures'
  // together, are rasterised on several threads (as many as the machine has, at most 8), the
  // largest first; then each picture is composed. The same pixels and rules as Prepare; the
  // frame's new layers are all held until its pictures are composed, the layer budget applied
  // after.
  void PrepareMany(const std::vector<Request>& requests);

  // A picture file's own size (SVG width and height, PNG pixels); nothing when it cannot be read.
  std::optional<engine::Vec2> NaturalSize(const std::filesystem::path& file);

  // The sprite for drawing at width x height pixels; null with the reason in *error when a
  // layer cannot be read or decoded. Valid until the next call.
  const Picture* Get(const std::string& sprite, const std::vector<std::filesystem::path>& layers,
                     int width, int height, std::string* error);

  // A magenta and black checker, 8 x 8 cells, for what cannot be drawn.
  SDL_Texture* Placeholder();

  // Evicts least recently used textures over the budget; forgets what was prepared and not
  // drawn.
  void EndFrame();
  // Drops every texture (after the renderer lost them, or the window changed its size).
  void Clear();
  size_t Bytes() const { return textures_.Bytes() + layerBytes_; }
  size_t TextureCount() const { return textures_.Size(); }

 private:
  struct Key {
    std::string sprite;
    int width = 0, height = 0;  // 0 x 0: a lone PNG at its own size
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<std::string>()(k.sprite) ^ (static_cast<size_t>(k.width) * 0x9E3779B1u) ^
             (static_cast<size_t>(k.height) << 20);
    }
  };
  struct Extra {
    SDL_Rect crop{};
    int width = 0, height = 0;
    bool opaque = false;
  };
  struct Raster {
    SurfacePtr surface;  // the cropped picture
    Extra extra;
  };
  struct Layer {
    SurfacePtr surface;  // the layer's inked part (an SVG file's), or all of it
    SDL_Rect at{};       // where that part lies in the whole raster; empty: nothing inked
    uint64_t lastUsed = 0;
  };

  // The key a request is served under, after the size rules; false when it cannot be served.
  bool KeyFor(const std::string& sprite, const std::vector<std::filesystem::path>& layers,
              int width, int height, Key& key, std::string* error);
  bool Compose(const Key& key, const std::vector<std::filesystem::path>& layers, Raster& out,
               std::string* error);
  // One layer at width x height (0 x 0: its own size); kept in the layer store.
  const Layer* LayerAt(const std::filesystem::path& file, int width, int height,
                       std::string* error);
  // One file at width x height (SVG) or its own size: touches nothing of the cache, so that
  // several may run at once.
  struct Rastered {
    SurfacePtr surface;  // cropped to its ink, as a Layer
    SDL_Rect at{};
    std::optional<engine::Vec2> size;  // an SVG file's own size, once read
    std::string error;
  };
  static Rastered RasteriseFile(const std::string& file, int width, int height);
  // Records what RasteriseFile found out (a size, or why the file cannot be drawn) and keeps
  // the layer in the layer store under `key`.
  Layer* Keep(const std::string& file, const Key& key, Rastered rastered, std::string* error);
  void TrimLayers();

  SDL_Renderer* renderer_;
  TextureCache<Key, Extra, KeyHash> textures_;
  std::unordered_map<std::string, std::optional<engine::Vec2>> sizes_;  // natural sizes of files
  std::unordered_map<std::string, std::string> failures_;  // file -> why it cannot be drawn
  std::unordered_map<Key, Raster, KeyHash> prepared_;      // rasterised, not yet uploaded
  std::unordered_map<Key, Layer, KeyHash> layers_;         // key: file and size
  size_t layerBudget_;
  size_t layerBytes_ = 0;
  uint64_t layerClock_ = 0;
  TexturePtr placeholder_;
  Picture scratch_;
};

}  // namespace engine::sdl
