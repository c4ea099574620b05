// Sprite picture files as textures.
#include "engine/backends/sdl/sprite_cache.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <SDL_image.h>

namespace engine::sdl {
namespace {

bool FullyOpaque(SDL_Surface* surface) {
  if (!surface->format->Amask) return true;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  bool opaque = true;
  const Uint32 amask = surface->format->Amask;
  for (int y = 0; y < surface->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                      y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      if ((row[x] & amask) != amask) {
        opaque = false;
        break;
      }
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return opaque;
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, size_t budgetBytes)
    : renderer_(renderer), textures_(budgetBytes) {}

bool SpriteCache::IsSvg(const std::filesystem::path& file) const {
  return file.extension() == ".svg";
}

const SvgDocument* SpriteCache::Document(const std::string& file, std::string* error) {
  auto it = documents_.find(file);
  if (it == documents_.end()) {
    std::ifstream in(file, std::ios::binary);
    std::optional<SvgDocument> doc;
    std::string problem;
    if (in) {
      std::ostringstream text;
      text << in.rdbuf();
      doc = SvgDocument::Parse(text.str(), &problem);
    }
    it = documents_.emplace(file, std::move(doc)).first;
    if (!it->second)
      failures_[file] = in ? "cannot draw " + file + ": " + problem : "cannot read " + file;
  }
  if (!it->second && error) *error = failures_[file];
  return it->second ? &*it->second : nullptr;
}

std::optional<engine::Vec2> SpriteCache::NaturalSize(const std::filesystem::path& path) {
  const std::string file = path.string();
  if (IsSvg(path)) {
    const SvgDocument* doc = Document(file, nullptr);
    if (!doc) return std::nullopt;
    return engine::Vec2{doc->Width(), doc->Height()};
  }
  const Picture* picture = Get(path, 0, 0, nullptr);
  if (!picture) return std::nullopt;
  return engine::Vec2{static_cast<float>(picture->width), static_cast<float>(picture->height)};
}

SurfacePtr SpriteCache::Rasterise(const std::string& file, int width, int height,
                                  std::string* error) {
  SDL_Surface* surface = nullptr;
  if (IsSvg(file)) {
    const SvgDocument* doc = Document(file, error);
    if (!doc) return nullptr;
    const std::string text = doc->ResizedTo(width, height);
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    surface = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    if (rw) SDL_RWclose(rw);
  } else {
    surface = IMG_Load(file.c_str());
  }
  if (!surface) {
    std::string why = "cannot decode " + file + ": " + IMG_GetError();
    failures_[file] = why;
    if (error) *error = why;
  }
  return SurfacePtr(surface);
}

bool SpriteCache::KeyFor(const std::filesystem::path& path, int width, int height, Key& key,
                         std::string* error) {
  const std::string file = path.string();
  if (auto failed = failures_.find(file); failed != failures_.end()) {
    if (error) *error = failed->second;
    return false;
  }
  if (!IsSvg(path)) width = height = 0;
  width = std::clamp(width, 0, kMaxSide);
  height = std::clamp(height, 0, kMaxSide);
  if (IsSvg(path) && (width == 0 || height == 0)) {
    if (error) *error = "no pixels to draw " + file + " in";
    return false;
  }
  key = {file, width, height};
  return true;
}

void SpriteCache::Prepare(const std::filesystem::path& path, int width, int height) {
  Key key;
  if (!KeyFor(path, width, height, key, nullptr) || prepared_.count(key)) return;
  SurfacePtr surface = Rasterise(key.file, key.width, key.height, nullptr);
  if (!surface) return;
  bool opaque = FullyOpaque(surface.get());
  prepared_[key] = {std::move(surface), opaque};
}

const SpriteCache::Picture* SpriteCache::Get(const std::filesystem::path& path, int width,
                                             int height, std::string* error) {
  Key key;
  if (!KeyFor(path, width, height, key, error)) return nullptr;
  auto* entry = textures_.Find(key);
  if (!entry) {
    Prepared picture;
    if (auto ready = prepared_.find(key); ready != prepared_.end()) {
      picture = std::move(ready->second);
      prepared_.erase(ready);
    } else {
      picture.surface = Rasterise(key.file, key.width, key.height, error);
      if (!picture.surface) return nullptr;
      picture.opaque = FullyOpaque(picture.surface.get());
    }
    TexturePtr texture(renderer_ ? SDL_CreateTextureFromSurface(renderer_, picture.surface.get())
                                 : nullptr);
    if (!texture) {
      // The renderer's trouble, not the file's: try again next frame.
      if (error) *error = "cannot make a texture of " + key.file + ": " + SDL_GetError();
      return nullptr;
    }
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    entry = &textures_.Insert(key, std::move(texture), picture.surface->w, picture.surface->h,
                              picture.opaque);
  }
  scratch_ = {entry->texture.get(), entry->width, entry->height, entry->extra};
  return &scratch_;
}

SDL_Texture* SpriteCache::Placeholder() {
  if (!placeholder_) {
    constexpr int kCells = 8;
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, kCells, kCells, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    for (int y = 0; y < kCells; ++y) {
      for (int x = 0; x < kCells; ++x) {
        pixels[y * surface->pitch / 4 + x] = (x + y) % 2 == 0 ? 0xFFFF00FFu : 0xFF000000u;
      }
    }
    if (!renderer_) return nullptr;
    placeholder_.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (placeholder_) SDL_SetTextureScaleMode(placeholder_.get(), SDL_ScaleModeNearest);
  }
  return placeholder_.get();
}

void SpriteCache::Clear() {
  textures_.Clear();
  prepared_.clear();
  placeholder_.reset();
}

}  // namespace engine::sdl
