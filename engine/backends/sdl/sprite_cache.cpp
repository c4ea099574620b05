// Sprites as textures.
#include "engine/backends/sdl/sprite_cache.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include <SDL_image.h>

#include "engine/backends/sdl/svg_document.h"

namespace engine::sdl {
namespace {

bool IsSvg(const std::filesystem::path& file) { return file.extension() == ".svg"; }

size_t SurfaceBytes(const SDL_Surface* s) {
  return static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h);
}

std::optional<std::string> ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The smallest rect holding every pixel that is not fully transparent (empty when none is), and
// whether every pixel is fully opaque. The surface is ARGB8888.
SDL_Rect Coverage(SDL_Surface* s, bool& opaque) {
  opaque = true;
  int minX = s->w, minY = s->h, maxX = -1, maxY = -1;
  for (int y = 0; y < s->h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    int first = -1, last = -1;
    for (int x = 0; x < s->w; ++x) {
      const Uint32 alpha = row[x] >> 24;
      if (alpha != 0xFF) opaque = false;
      if (alpha != 0) {
        if (first < 0) first = x;
        last = x;
      }
    }
    if (first < 0) continue;
    minX = std::min(minX, first);
    maxX = std::max(maxX, last);
    minY = std::min(minY, y);
    maxY = y;
  }
  if (maxX < 0) return {0, 0, 0, 0};
  return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

SurfacePtr NewSurface(int width, int height) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

// Draws `src` over `dst` (both ARGB8888, same size) exactly, colours weighted by their alphas:
// SDL's blend assumes an opaque destination and would darken the soft edges of layers laid on
// transparent ones.
void BlendOver(SDL_Surface* src, SDL_Surface* dst) {
  for (int y = 0; y < dst->h; ++y) {
    const auto* from =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
    auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + y * dst->pitch);
    for (int x = 0; x < dst->w; ++x) {
      const Uint32 s = from[x], sa = s >> 24;
      if (sa == 0) continue;
      const Uint32 d = to[x], da = d >> 24;
      if (sa == 255 || da == 0) {
        to[x] = s;
        continue;
      }
      // Out of 255 * 255: the source's weight and what shows of the destination beneath it.
      const Uint32 ws = sa * 255, wd = da * (255 - sa), wa = ws + wd;
      auto channel = [&](int shift) {
        return (((s >> shift) & 0xFF) * ws + ((d >> shift) & 0xFF) * wd + wa / 2) / wa;
      };
      to[x] = ((wa + 127) / 255) << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
    }
  }
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, size_t budgetBytes, size_t layerBudgetBytes)
    : renderer_(renderer), textures_(budgetBytes), layerBudget_(layerBudgetBytes) {}

std::optional<engine::Vec2> SpriteCache::NaturalSize(const std::filesystem::path& path) {
  const std::string file = path.string();
  auto it = sizes_.find(file);
  if (it != sizes_.end()) return it->second;
  std::optional<engine::Vec2> size;
  if (IsSvg(path)) {
    if (std::optional<std::string> text = ReadFile(file)) {
      if (std::optional<SvgDocument> doc = SvgDocument::Parse(std::move(*text)))
        size = engine::Vec2{doc->Width(), doc->Height()};
    }
  } else if (SDL_Surface* picture = LayerAt(path, 0, 0, nullptr)) {
    size = engine::Vec2{static_cast<float>(picture->w), static_cast<float>(picture->h)};
  }
  return sizes_.emplace(file, size).first->second;
}

SpriteCache::Rastered SpriteCache::RasteriseFile(const std::string& file, int width, int height) {
  Rastered out;
  if (IsSvg(file)) {
    // The text is read again for each size: keeping every file's text would hold megabytes for
    // what is, next to rasterising, a cheap read.
    std::optional<std::string> text = ReadFile(file);
    if (!text) {
      out.error = "cannot read " + file;
      return out;
    }
    std::optional<SvgDocument> doc = SvgDocument::Parse(std::move(*text));
    if (!doc) {
      out.error = "not an SVG picture with a size: " + file;
      return out;
    }
    out.size = engine::Vec2{doc->Width(), doc->Height()};
    const std::string sized = doc->ResizedTo(width, height);
    SDL_RWops* rw = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    out.surface.reset(rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr);
    if (rw) SDL_RWclose(rw);
  } else {
    out.surface.reset(IMG_Load(file.c_str()));
  }
  if (out.surface && out.surface->format->format != SDL_PIXELFORMAT_ARGB8888)
    out.surface.reset(SDL_ConvertSurfaceFormat(out.surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!out.surface) out.error = "cannot decode " + file + ": " + IMG_GetError();
  return out;
}

SurfacePtr SpriteCache::Keep(const std::string& file, Rastered rastered, std::string* error) {
  if (rastered.size) sizes_[file] = *rastered.size;
  if (!rastered.surface) {
    failures_[file] = rastered.error;
    if (error) *error = std::move(rastered.error);
  }
  return std::move(rastered.surface);
}

SDL_Surface* SpriteCache::LayerAt(const std::filesystem::path& path, int width, int height,
                                  std::string* error) {
  const std::string file = path.string();
  if (auto failed = failures_.find(file); failed != failures_.end()) {
    if (error) *error = failed->second;
    return nullptr;
  }
  const Key key{file, IsSvg(path) ? width : 0, IsSvg(path) ? height : 0};
  auto it = layers_.find(key);
  if (it == layers_.end()) {
    SurfacePtr surface = Keep(file, RasteriseFile(file, key.width, key.height), error);
    if (!surface) return nullptr;
    layerBytes_ += SurfaceBytes(surface.get());
    it = layers_.emplace(key, Layer{std::move(surface), 0}).first;
  }
  it->second.lastUsed = ++layerClock_;
  return it->second.surface.get();
}

void SpriteCache::TrimLayers() {
  while (layerBytes_ > layerBudget_ && !layers_.empty()) {
    auto oldest = std::min_element(
        layers_.begin(), layers_.end(),
        [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
    layerBytes_ -= SurfaceBytes(oldest->second.surface.get());
    layers_.erase(oldest);
  }
}

bool SpriteCache::KeyFor(const std::string& sprite,
                         const std::vector<std::filesystem::path>& layers, int width, int height,
                         Key& key, std::string* error) {
  for (const std::filesystem::path& layer : layers) {
    if (auto failed = failures_.find(layer.string()); failed != failures_.end()) {
      if (error) *error = failed->second;
      return false;
    }
  }
  if (layers.size() == 1 && !IsSvg(layers.front())) width = height = 0;
  width = std::clamp(width, 0, kMaxSide);
  height = std::clamp(height, 0, kMaxSide);
  if (!layers.empty() && (layers.size() > 1 || IsSvg(layers.front())) &&
      (width == 0 || height == 0)) {
    if (error) *error = "no pixels to draw " + sprite + " in";
    return false;
  }
  key = {sprite, width, height};
  return true;
}

bool SpriteCache::Compose(const Key& key, const std::vector<std::filesystem::path>& layers,
                          Raster& out, std::string* error) {
  SurfacePtr picture;
  if (layers.size() == 1) {
    SDL_Surface* only = LayerAt(layers.front(), key.width, key.height, error);
    if (!only) return false;
    picture.reset(SDL_DuplicateSurface(only));
  } else {
    picture = NewSurface(key.width, key.height);
    if (!picture) return false;
    SDL_FillRect(picture.get(), nullptr, 0);
    for (const std::filesystem::path& file : layers) {
      SDL_Surface* layer = LayerAt(file, key.width, key.height, error);
      if (!layer) return false;
      SurfacePtr scaled;
      if (layer->w != key.width || layer->h != key.height) {
        scaled = NewSurface(key.width, key.height);
        if (!scaled) return false;
        SDL_SetSurfaceBlendMode(layer, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(layer, nullptr, scaled.get(), nullptr);
        layer = scaled.get();
      }
      BlendOver(layer, picture.get());
    }
  }
  if (!picture) return false;
  bool opaque = false;
  const SDL_Rect crop = Coverage(picture.get(), opaque);
  out.extra = {crop, picture->w, picture->h, opaque};
  if (crop.w > 0 && (crop.w < picture->w || crop.h < picture->h)) {
    SurfacePtr cropped = NewSurface(crop.w, crop.h);
    if (!cropped) return false;
    SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
    SDL_Rect at{0, 0, crop.w, crop.h};
    SDL_Rect from = crop;
    SDL_BlitSurface(picture.get(), &from, cropped.get(), &at);
    picture = std::move(cropped);
  }
  out.surface = std::move(picture);
  return true;
}

void SpriteCache::Prepare(const std::string& sprite,
                          const std::vector<std::filesystem::path>& layers, int width, int height) {
  Key key;
  if (!KeyFor(sprite, layers, width, height, key, nullptr) || prepared_.count(key) ||
      textures_.Find(key))
    return;
  Raster raster;
  if (Compose(key, layers, raster, nullptr)) prepared_[key] = std::move(raster);
  TrimLayers();
}

void SpriteCache::PrepareMany(const std::vector<Request>& requests) {
  // The layer files none of the requests' pictures has yet, each once.
  struct Job {
    std::string file;
    Key key;
    Rastered result;
  };
  std::vector<Job> jobs;
  std::vector<std::pair<Key, const Request*>> pictures;
  for (const Request& request : requests) {
    Key key;
    if (!KeyFor(request.sprite, *request.layers, request.width, request.height, key, nullptr) ||
        prepared_.count(key) || textures_.Find(key))
      continue;
    pictures.emplace_back(std::move(key), &request);
    for (const std::filesystem::path& path : *request.layers) {
      const std::string file = path.string();
      const Key layerKey{file, IsSvg(path) ? pictures.back().first.width : 0,
                         IsSvg(path) ? pictures.back().first.height : 0};
      if (failures_.count(file) || layers_.count(layerKey)) continue;
      if (std::none_of(jobs.begin(), jobs.end(), [&](const Job& j) { return j.key == layerKey; }))
        jobs.push_back({file, layerKey, {}});
    }
  }
  // Rasterising is most of a new view's cost, and each file's is its own: share them out.
  const size_t threads =
      std::min<size_t>({jobs.size(), std::max(1u, std::thread::hardware_concurrency()), 8});
  if (threads > 1) {
    std::atomic<size_t> next{0};
    auto work = [&] {
      for (size_t i = next++; i < jobs.size(); i = next++)
        jobs[i].result = RasteriseFile(jobs[i].file, jobs[i].key.width, jobs[i].key.height);
    };
    std::vector<std::jthread> helpers;
    for (size_t i = 1; i < threads; ++i) helpers.emplace_back(work);
    work();
  }
  for (Job& job : jobs) {
    if (threads <= 1) job.result = RasteriseFile(job.file, job.key.width, job.key.height);
    SurfacePtr surface = Keep(job.file, std::move(job.result), nullptr);
    if (!surface) continue;
    layerBytes_ += SurfaceBytes(surface.get());
    layers_.emplace(job.key, Layer{std::move(surface), ++layerClock_});
  }
  for (const auto& [key, request] : pictures) {
    Raster raster;
    if (Compose(key, *request->layers, raster, nullptr)) prepared_[key] = std::move(raster);
  }
  TrimLayers();
}

const SpriteCache::Picture* SpriteCache::Get(const std::string& sprite,
                                             const std::vector<std::filesystem::path>& layers,
                                             int width, int height, std::string* error) {
  Key key;
  if (!KeyFor(sprite, layers, width, height, key, error)) return nullptr;
  auto* entry = textures_.Find(key);
  if (!entry) {
    Raster raster;
    if (auto ready = prepared_.find(key); ready != prepared_.end()) {
      raster = std::move(ready->second);
      prepared_.erase(ready);
    } else {
      const bool composed = Compose(key, layers, raster, error);
      TrimLayers();
      if (!composed) return nullptr;
    }
    TexturePtr texture;
    if (raster.extra.crop.w > 0) {
      texture.reset(renderer_ ? SDL_CreateTextureFromSurface(renderer_, raster.surface.get())
                              : nullptr);
      if (!texture) {
        // The renderer's trouble, not the file's: try again next frame.
        if (error) *error = "cannot make a texture of " + sprite + ": " + SDL_GetError();
        return nullptr;
      }
      SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    // A picture that shows nothing keeps no texture, only its entry.
    const bool shows = raster.extra.crop.w > 0;
    entry = &textures_.Insert(key, std::move(texture), shows ? raster.surface->w : 0,
                              shows ? raster.surface->h : 0, raster.extra);
  }
  const Extra& extra = entry->extra;
  scratch_ = {entry->texture.get(), extra.width, extra.height, extra.crop, extra.opaque};
  return &scratch_;
}

SDL_Texture* SpriteCache::Placeholder() {
  if (!placeholder_) {
    constexpr int kCells = 8;
    SurfacePtr surface = NewSurface(kCells, kCells);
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

void SpriteCache::EndFrame() {
  textures_.EndFrame();
  prepared_.clear();
}

void SpriteCache::Clear() {
  textures_.Clear();
  prepared_.clear();
  layers_.clear();
  layerBytes_ = 0;
  placeholder_.reset();
}

}  // namespace engine::sdl
