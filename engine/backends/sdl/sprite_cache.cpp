// Sprites as textures.
#include "engine/backends/sdl/sprite_cache.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/backends/sdl/sdl_libraries.h"
#include "engine/backends/sdl/svg_document.h"

namespace engine::sdl {
namespace {

// The comparison is exact and case-sensitive: "a.SVG" is not taken for an SVG file and goes to the
// general image loader.
bool IsSvg(const std::filesystem::path& file) { return file.extension() == ".svg"; }

// Counts the pitch rather than the width, so row padding is included: 50 rows with a pitch of 400
// bytes make 20000.
size_t SurfaceBytes(const SDL_Surface* s) {
  return static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h);
}

// Nothing is returned only when the file cannot be opened; an empty file gives an empty string.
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
  // Starts from an inverted box that the first visible pixel turns right way round. With ink only
  // at (1,1) and (2,1), minX is 1, maxX 2 and both y bounds 1, giving {1, 1, 2, 1}.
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
    // A wholly transparent row must not move the bounds: its `first` of -1 would pull minX outside
    // the surface.
    if (first < 0) continue;
    minX = std::min(minX, first);
    maxX = std::max(maxX, last);
    minY = std::min(minY, y);
    // Rows are visited from top to bottom, so the latest row with ink is the lowest.
    maxY = y;
  }
  if (maxX < 0) return {0, 0, 0, 0};
  return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

// The pixel format here is what Coverage and BlendOver rely on when they read alpha from the top
// byte. The result is null when SDL cannot allocate the surface, so callers test it.
SurfacePtr NewSurface(int width, int height) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

// Draws `src` over `dst` (both ARGB8888) with its top left corner at (x, y), exactly, colours
// weighted by their alphas: SDL's blend assumes an opaque destination and would darken the soft
// edges of layers laid on transparent ones. `src` lies wholly inside `dst`.
void BlendOver(SDL_Surface* src, SDL_Surface* dst, int atX, int atY) {
  for (int y = 0; y < src->h; ++y) {
    const auto* from =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
    auto* to =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + (y + atY) * dst->pitch) + atX;
    for (int x = 0; x < src->w; ++x) {
      const Uint32 s = from[x], sa = s >> 24;
      if (sa == 0) continue;
      const Uint32 d = to[x], da = d >> 24;
      // With an opaque source nothing shows from beneath, and with an empty destination there is
      // nothing to mix, so the source pixel is already the exact answer.
      if (sa == 255 || da == 0) {
        to[x] = s;
        continue;
      }
      // Out of 255 * 255: the source's weight and what shows of the destination beneath it.
      const Uint32 ws = sa * 255, wd = da * (255 - sa), wa = ws + wd;
      // Weighted mean rounded to nearest by adding half of wa. For sa = da = 128, ws is 32640, wd
      // 16256 and wa 48896; source 200 over destination 100 gives 167, and the resulting alpha is
      // 192. The sum is at most about 255 * 65025, which fits 32 bits, and wa is not zero because
      // sa is not.
      auto channel = [&](int shift) {
        return (((s >> shift) & 0xFF) * ws + ((d >> shift) & 0xFF) * wd + wa / 2) / wa;
      };
      to[x] = ((wa + 127) / 255) << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
    }
  }
}

// The part of `s` inside `rect`, as a surface of its own.
SurfacePtr CopyPart(SDL_Surface* s, SDL_Rect rect) {
  SurfacePtr part = NewSurface(rect.w, rect.h);
  if (!part) return part;
  // Without this the blit would blend onto the new transparent surface and darken half-transparent
  // pixels; NONE copies colour and alpha unchanged.
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
  SDL_Rect at{0, 0, rect.w, rect.h};
  SDL_BlitSurface(s, &rect, part.get(), &at);
  return part;
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, size_t budgetBytes, size_t layerBudgetBytes)
    : renderer_(renderer), textures_(budgetBytes), layerBudget_(layerBudgetBytes) {}

// An SVG is only parsed for its size, not rasterised, while another picture is decoded and stays
// in the layer store for later drawing. The outcome is remembered even when it is nothing, so an
// unreadable file is not opened again here.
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
  } else if (const Layer* picture = LayerAt(path, 0, 0, nullptr)) {
    size = engine::Vec2{static_cast<float>(picture->at.w), static_cast<float>(picture->at.h)};
  }
  return sizes_.emplace(file, size).first->second;
}

// Failure is reported as a null surface together with a text in `error`; Keep relies on that
// pairing. Being static and working on locals, it can run on the helper threads of PrepareMany,
// each with its own result.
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
    std::string problem;
    std::optional<SvgDocument> doc = SvgDocument::Parse(std::move(*text), &problem);
    if (!doc) {
      out.error = "cannot draw " + file + ": " + problem;
      return out;
    }
    // Noted before rasterising, so Keep can record the natural size even if the drawing step
    // fails.
    out.size = engine::Vec2{doc->Width(), doc->Height()};
    const std::string sized = doc->ResizedTo(width, height);
    // The stream reads straight from the memory of `sized`, which must therefore outlive it. The
    // loader does not close the stream, hence the SDL_RWclose below.
    SDL_RWops* rw = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    out.surface.reset(rw ? Image().LoadSizedSVG_RW(rw, width, height) : nullptr);
    if (rw) SDL_RWclose(rw);
  } else {
    out.surface.reset(Image().Load(file.c_str()));
  }
  // The pixel code reads 32-bit words with alpha on top, so other formats are converted first. A
  // failed conversion leaves a null surface and ends in the decode error below.
  if (out.surface && out.surface->format->format != SDL_PIXELFORMAT_ARGB8888)
    out.surface.reset(SDL_ConvertSurfaceFormat(out.surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!out.surface) {
    // SDL keeps its error text per thread, so this is the message of this thread's own call even
    // while other files are being rasterised.
    out.error = "cannot decode " + file + ": " + IMG_GetError();
    return out;
  }
  out.at = {0, 0, out.surface->w, out.surface->h};
  if (IsSvg(file)) {
    // A layer rasterised at a whole view's size is mostly transparent: keep only its ink.
    bool opaque = false;
    const SDL_Rect ink = Coverage(out.surface.get(), opaque);
    // An SVG with no ink is a valid layer, not a failure. A 1 x 1 transparent surface stands in
    // for it, because Keep treats a null surface as an error, and the zero width of `at` tells
    // Compose to skip it.
    if (ink.w == 0) {
      out.at = ink;
      out.surface = NewSurface(1, 1);
      if (out.surface) SDL_FillRect(out.surface.get(), nullptr, 0);
    } else if (ink.w < out.surface->w || ink.h < out.surface->h) {
      out.surface = CopyPart(out.surface.get(), ink);
      out.at = ink;
    }
    if (!out.surface) out.error = "out of memory for " + file;
  }
  return out;
}

// Must run on one thread at a time, since it changes the cache's maps. The returned pointer stays
// valid as other layers are added, because unordered_map does not move its elements, but not once
// TrimLayers or Clear removes the layer.
SpriteCache::Layer* SpriteCache::Keep(const std::string& file, const Key& key, Rastered rastered,
                                      std::string* error) {
  if (rastered.size) sizes_[file] = *rastered.size;
  if (!rastered.surface) {
    // From here on KeyFor and LayerAt refuse the file with this reason, without touching the disk.
    failures_[file] = rastered.error;
    if (error) *error = std::move(rastered.error);
    return nullptr;
  }
  layerBytes_ += SurfaceBytes(rastered.surface.get());
  Layer& layer = layers_[key];
  // If the key was already present, its old surface is about to be replaced and must leave the
  // byte count; otherwise the total would drift upwards.
  if (layer.surface) layerBytes_ -= SurfaceBytes(layer.surface.get());
  layer = {std::move(rastered.surface), rastered.at, ++layerClock_};
  return &layer;
}

const SpriteCache::Layer* SpriteCache::LayerAt(const std::filesystem::path& path, int width,
                                               int height, std::string* error) {
  const std::string file = path.string();
  if (auto failed = failures_.find(file); failed != failures_.end()) {
    if (error) *error = failed->second;
    return nullptr;
  }
  // Files other than SVG are kept once at their own size under 0 x 0, so requests for different
  // sizes share one decoded surface.
  const Key key{file, IsSvg(path) ? width : 0, IsSvg(path) ? height : 0};
  auto it = layers_.find(key);
  if (it == layers_.end())
    return Keep(file, key, RasteriseFile(file, key.width, key.height), error);
  // The clock goes up by one at each use, so the layer with the smallest value is the least
  // recently used.
  it->second.lastUsed = ++layerClock_;
  return &it->second;
}

// Removes the least recently used layers until the total fits. With a budget of 100 and layers of
// 60 (older) and 50, the total of 110 drops to 50 after one step. A single layer larger than the
// budget is removed too. Layer pointers may dangle afterwards, so callers trim only after
// composing.
void SpriteCache::TrimLayers() {
  while (layerBytes_ > layerBudget_ && !layers_.empty()) {
    auto oldest = std::min_element(
        layers_.begin(), layers_.end(),
        [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
    layerBytes_ -= SurfaceBytes(oldest->second.surface.get());
    layers_.erase(oldest);
  }
}

// Each size rule is applied here, so Prepare, PrepareMany and Get arrive at the same key for the
// same request. If they differed, Get would miss what was prepared.
bool SpriteCache::KeyFor(const std::string& sprite,
                         const std::vector<std::filesystem::path>& layers, int width, int height,
                         Key& key, std::string* error) {
  for (const std::filesystem::path& layer : layers) {
    if (auto failed = failures_.find(layer.string()); failed != failures_.end()) {
      if (error) *error = failed->second;
      return false;
    }
  }
  // A lone picture that is not an SVG has one texture for all sizes, so the requested size is
  // dropped from the key.
  if (layers.size() == 1 && !IsSvg(layers.front())) width = height = 0;
  // Each side is clamped separately: 5000 x 1000 becomes 4096 x 1000, and a negative side becomes
  // 0, which is refused below for sizes that matter.
  width = std::clamp(width, 0, kMaxSide);
  height = std::clamp(height, 0, kMaxSide);
  if (!layers.empty() && (layers.size() > 1 || IsSvg(layers.front())) &&
      (width == 0 || height == 0)) {
    if (error) *error = "no pixels to draw " + sprite + " in";
    return false;
  }
  // The key holds the sprite's name and size but not its layers. A name must keep standing for the
  // same layers, or the picture cached for the old ones is served.
  key = {sprite, width, height};
  return true;
}

// Paints the layers in list order, the first at the bottom, then crops the result. It can leave
// the layer store over budget; trimming is left to the callers because the loop uses pointers into
// the store.
bool SpriteCache::Compose(const Key& key, const std::vector<std::filesystem::path>& layers,
                          Raster& out, std::string* error) {
  SurfacePtr picture;
  for (const std::filesystem::path& file : layers) {
    const Layer* layer = LayerAt(file, key.width, key.height, error);
    if (!layer) return false;
    if (!picture) {
      // A lone PNG keeps its own size (key 0 x 0); anything else is drawn at the key's.
      const int width = key.width > 0 ? key.width : layer->at.w;
      const int height = key.height > 0 ? key.height : layer->at.h;
      picture = NewSurface(width, height);
      if (!picture) return false;
      SDL_FillRect(picture.get(), nullptr, 0);
    }
    // Checked after the picture is created, so a blank first layer still settles the picture's
    // size.
    if (layer->at.w == 0) continue;  // nothing but transparent pixels
    SDL_Surface* pixels = layer->surface.get();
    SDL_Rect at = layer->at;
    SurfacePtr scaled;
    // SVG layers were rasterised at the key's size and only need placing at their ink's offset.
    // Other layers are stretched to the whole picture unless they already match it, as a lone one
    // does.
    if (!IsSvg(file) && (at.w != picture->w || at.h != picture->h)) {
      scaled = NewSurface(picture->w, picture->h);
      if (!scaled) return false;
      // Alpha must be scaled as plain data here; the blending is done by BlendOver afterwards.
      SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_NONE);
      SDL_BlitScaled(pixels, nullptr, scaled.get(), nullptr);
      pixels = scaled.get();
      at = {0, 0, picture->w, picture->h};
    }
    BlendOver(pixels, picture.get(), at.x, at.y);
  }
  if (!picture) return false;
  bool opaque = false;
  const SDL_Rect crop = Coverage(picture.get(), opaque);
  // Width and height are those of the uncropped picture. For an 800 x 600 picture with ink only in
  // a 100 x 40 area at (10, 20), the surface shrinks to 100 x 40 while extra keeps 800 x 600 and
  // that crop.
  out.extra = {crop, picture->w, picture->h, opaque};
  if (crop.w > 0 && (crop.w < picture->w || crop.h < picture->h)) {
    picture = CopyPart(picture.get(), crop);
    if (!picture) return false;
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
  // The reason for a failure is dropped here, but an undrawable file is in failures_ by now, so a
  // later Get reports it.
  if (Compose(key, layers, raster, nullptr)) prepared_[key] = std::move(raster);
  TrimLayers();
}

// Works in three stages: collect the missing pictures and files, rasterise the files in parallel,
// then store and compose on the calling thread. Only the middle stage uses helpers, and they touch
// the job list alone, so the cache's maps need no lock.
void SpriteCache::PrepareMany(const std::vector<Request>& requests) {
  struct Wanted {
    Key key;
    // Points into the caller's request, which has to stay alive for the duration of the call.
    const std::vector<std::filesystem::path>* layers;
  };
  struct Job {
    std::string file;
    Key key;
    uintmax_t bytes = 0;
    Rastered result;
  };
  std::vector<Wanted> pictures;
  std::vector<Job> jobs;
  for (const Request& request : requests) {
    Key key;
    // A picture asked for twice in one batch is composed only once.
    if (!KeyFor(request.sprite, *request.layers, request.width, request.height, key, nullptr) ||
        prepared_.count(key) || textures_.Find(key) ||
        std::any_of(pictures.begin(), pictures.end(),
                    [&](const Wanted& w) { return w.key == key; }))
      continue;
    pictures.push_back({key, request.layers});
    // The layer files no picture has yet, each once, whichever pictures share it.
    for (const std::filesystem::path& path : *request.layers) {
      const std::string file = path.string();
      const Key layerKey{file, IsSvg(path) ? key.width : 0, IsSvg(path) ? key.height : 0};
      // Files known to fail or already rasterised at this size need no job; Compose finds them
      // through LayerAt.
      if (failures_.count(file) || layers_.count(layerKey)) continue;
      if (std::none_of(jobs.begin(), jobs.end(), [&](const Job& j) { return j.key == layerKey; })) {
        std::error_code unreadable;  // rasterising says why, later
        const uintmax_t bytes = std::filesystem::file_size(path, unreadable);
        jobs.push_back({file, layerKey, unreadable ? 0 : bytes, {}});
      }
    }
  }
  // Rasterising is most of a new view's cost, and each file's is its own: the frame's files are
  // shared out over the threads together, not picture by picture (a view's background, one
  // file, would otherwise hold up the pictures over it). The largest files go first, so that the
  // background starts at once and the small ones fill the other threads beside it.
  std::stable_sort(jobs.begin(), jobs.end(),
                   [](const Job& a, const Job& b) { return a.bytes > b.bytes; });
  // hardware_concurrency may return 0, hence the floor of 1. Three files on a 16-thread machine
  // give 3: two helpers and the calling thread. With no files the count is 0, no helper starts and
  // work() returns at once.
  const size_t threads =
      std::min<size_t>({jobs.size(), std::max(1u, std::thread::hardware_concurrency()), 8});
  // Each increment hands out a different index, so no two threads write the same job's result, and
  // a thread that finishes early takes the next file.
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++)
      jobs[i].result = RasteriseFile(jobs[i].file, jobs[i].key.width, jobs[i].key.height);
  };
  {
    // The jthreads join when this block closes. The results below may be read only after that, so
    // the list must not outlive the braces.
    std::vector<std::jthread> helpers;
    for (size_t i = 1; i < threads; ++i) helpers.emplace_back(work);
    work();
  }
  // Back on the calling thread: successes enter the layer store and failures enter failures_, so
  // the Compose calls below do not rasterise these files again.
  for (Job& job : jobs) Keep(job.file, job.key, std::move(job.result), nullptr);
  // Trimmed once every picture is composed: trimming between them could drop layers made for
  // the pictures still to come.
  for (const Wanted& picture : pictures) {
    Raster raster;
    if (Compose(picture.key, *picture.layers, raster, nullptr))
      prepared_[picture.key] = std::move(raster);
  }
  TrimLayers();
}

// Looks first for a texture, then for a prepared raster, and composes on the spot only when both
// are missing.
const SpriteCache::Picture* SpriteCache::Get(const std::string& sprite,
                                             const std::vector<std::filesystem::path>& layers,
                                             int width, int height, std::string* error) {
  Key key;
  if (!KeyFor(sprite, layers, width, height, key, error)) return nullptr;
  auto* entry = textures_.Find(key);
  if (!entry) {
    Raster raster;
    if (auto ready = prepared_.find(key); ready != prepared_.end()) {
      // A prepared raster is used up by its first Get: the surface moves out and is freed once the
      // texture is made.
      raster = std::move(ready->second);
      prepared_.erase(ready);
    } else {
      const bool composed = Compose(key, layers, raster, error);
      // Trimmed whether or not composing worked, since layers may have been added before a later
      // one failed. The raster owns its pixels, so this cannot affect it.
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
      // The texture may be drawn at another size than its own, as with a lone PNG or a side capped
      // at kMaxSide, so scaling is smoothed.
      SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    // A picture that shows nothing keeps no texture, only its entry.
    const bool shows = raster.extra.crop.w > 0;
    entry = &textures_.Insert(key, std::move(texture), shows ? raster.surface->w : 0,
                              shows ? raster.surface->h : 0, raster.extra);
  }
  const Extra& extra = entry->extra;
  // One shared Picture is refilled by each successful Get, so a caller needing two pictures at
  // once must copy the first.
  scratch_ = {entry->texture.get(), extra.width, extra.height, extra.crop, extra.opaque};
  return &scratch_;
}

// Made on first use and kept until Clear. When it cannot be made the result is null, and the next
// call tries again.
SDL_Texture* SpriteCache::Placeholder() {
  if (!placeholder_) {
    constexpr int kCells = 8;
    SurfacePtr surface = NewSurface(kCells, kCells);
    if (!surface) return nullptr;
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    for (int y = 0; y < kCells; ++y) {
      for (int x = 0; x < kCells; ++x) {
        // The pitch is in bytes, so it is divided by 4 to step in pixels. Cells with an even x + y
        // are magenta, starting with the top left one.
        pixels[y * surface->pitch / 4 + x] = (x + y) % 2 == 0 ? 0xFFFF00FFu : 0xFF000000u;
      }
    }
    if (!renderer_) return nullptr;
    placeholder_.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    // One pixel is one cell, so nearest sampling keeps the squares sharp when enlarged.
    if (placeholder_) SDL_SetTextureScaleMode(placeholder_.get(), SDL_ScaleModeNearest);
  }
  return placeholder_.get();
}

void SpriteCache::EndFrame() {
  textures_.EndFrame();
  // Prepared pictures last only until here, so Prepare must come before the Get of the same frame;
  // otherwise the work is thrown away. Their layers may still be in the layer store.
  prepared_.clear();
}

// sizes_ and failures_ are kept, as they describe files rather than textures: a file that failed
// before is still refused afterwards.
void SpriteCache::Clear() {
  textures_.Clear();
  prepared_.clear();
  layers_.clear();
  // Must be reset together with layers_, or TrimLayers would count bytes that are no longer held.
  layerBytes_ = 0;
  placeholder_.reset();
}

}  // namespace engine::sdl
