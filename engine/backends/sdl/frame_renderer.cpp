// Paints a frame's draw list with an SDL renderer.
#include "engine/backends/sdl/frame_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/rect_transform.h"

namespace engine::sdl {
namespace {

// True without rotation, shear or mirroring. The positive scales ensure that the transformed
// top-left corner stays the top-left one, which PaintFill needs to build a plain rect.
bool AxisAligned(const engine::Affine& m) { return m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0; }

// Pixels to rasterise a side of `length` pixels at: whole, at least one, within the cap. A hair
// over a whole number (float noise) does not cost a column of blur.
int RasterSide(float length) {
  // A length of 100.03 gives 100, 100.2 gives 101, and 0.02 would give 0 but is raised to 1.
  return std::clamp(static_cast<int>(std::ceil(length - 0.05f)), 1, SpriteCache::kMaxSide);
}

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, const engine::SpriteCatalog& sprites,
                             std::filesystem::path fontPath)
    : renderer_(renderer),
      catalog_(sprites),
      sprites_(renderer, kSpriteBudgetBytes, kLayerBudgetBytes),
      text_(renderer, std::move(fontPath), kTextBudgetBytes) {}

void FrameRenderer::AttachRenderer(SDL_Renderer* renderer) {
  // Textures belong to the renderer that made them, so the composite goes before the pointer
  // changes. The failure flag is cleared next because the new renderer may support targets where
  // the old one did not.
  ForgetComposite();
  targetsFailed_ = false;
  renderer_ = renderer;
  sprites_.AttachRenderer(renderer);
  text_.AttachRenderer(renderer);
}

void FrameRenderer::Prepare(const DrawList& list, int outputWidth, int outputHeight) {
  // Painting at another size would drop what is made here.
  outputWidth_ = outputWidth;
  outputHeight_ = outputHeight;
  const Letterbox box = ComputeLetterbox(outputWidth, outputHeight);
  if (box.scale <= 0) return;
  PrepareSprites(list, box);
  // The scale applies first, then the offset: with a scale of 2 and an offset of 10, canvas x = 5
  // lands on pixel 20.
  const engine::Affine toPixels = engine::Affine::Translate({box.offsetX, box.offsetY}) *
                                  engine::Affine::Scale(box.scale, box.scale);
  for (const DrawCommand& command : list) {
    // Uses the same placement as PaintCommands, so the text is prepared for the size it will be
    // drawn at. Sprites were already handled together above.
    if (command.kind == DrawKind::Text) text_.Prepare(command, Place(toPixels * command.world));
  }
}

// Works out sizes with the same SpriteSize and RasterSide steps as PaintSprite; if the two
// differed, the pictures made here would not be the ones asked for when painting. Both callers
// check first that the box has a positive scale.
void FrameRenderer::PrepareSprites(const DrawList& list, const Letterbox& box) {
  const engine::Affine toPixels = engine::Affine::Translate({box.offsetX, box.offsetY}) *
                                  engine::Affine::Scale(box.scale, box.scale);
  std::vector<SpriteCache::Request> requests;
  for (const DrawCommand& command : list) {
    if (command.kind != DrawKind::Sprite) continue;
    const std::vector<std::filesystem::path>& layers = LayersOf(command.content);
    float width = 0, height = 0;
    if (!SpriteSize(command, Place(toPixels * command.world), layers, width, height)) continue;
    // The request keeps a pointer into layers_. Later LayersOf calls may add entries, but an
    // unordered_map does not move its elements when it grows, so the pointer holds.
    requests.push_back({command.content, &layers, RasterSide(width), RasterSide(height)});
  }
  sprites_.PrepareMany(requests);
}

// Only pictures and the frame history go. The layer lookups, the names already reported and
// targetsFailed_ stay, so a sprite that failed before is not logged again.
void FrameRenderer::DropTextures() {
  ForgetComposite();
  sprites_.Clear();
  text_.Clear();
}

namespace {

// Commands at the start of both lists, alike.
size_t CommonStart(const DrawList& a, const DrawList& b) {
  // The lists {A, B, C} and {A, B, D} give 2. Only the beginning counts, since commands after the
  // first difference may lie above something that changed.
  const size_t n = std::min(a.size(), b.size());
  size_t i = 0;
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

// Below this many unchanged commands a composite saves less than its copy costs.
constexpr size_t kLeastComposed = 2;

}  // namespace

void FrameRenderer::Paint(const DrawList& list, int outputWidth, int outputHeight) {
  // Pictures rasterised for another window size would only be scaled: make them anew.
  if (outputWidth != outputWidth_ || outputHeight != outputHeight_) {
    DropTextures();
    outputWidth_ = outputWidth;
    outputHeight_ = outputHeight;
  }
  box_ = ComputeLetterbox(outputWidth, outputHeight);
  // A view seen for the first time: its pictures rasterised together, on several threads.
  if (box_.scale > 0) PrepareSprites(list, box_);

  // Keep the composite while the list still begins with it; else compose what this frame
  // shares with the last one, when that is worth it.
  size_t composed = 0;
  // Say frame 2 has ten commands and shares the first eight with frame 1: those eight are composed
  // and two are painted on top. Frame 3 reuses the composite if it begins with the same eight,
  // even if it now shares more with frame 2.
  if (composite_ && CommonStart(list, compositeOf_) == compositeOf_.size()) {
    composed = compositeOf_.size();
  } else {
    composite_.reset();
    compositeOf_.clear();
    // After ForgetComposite previous_ is empty, so this is 0 and the frame is painted in full.
    const size_t unchanged = CommonStart(list, previous_);
    if (unchanged >= kLeastComposed && !targetsFailed_ && box_.scale > 0 &&
        Compose(list, unchanged))
      composed = unchanged;
  }

  // Without a clip the copy below reaches the bars as well as the canvas.
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (composed > 0) {
    // The composite already holds the black background and the bars, so it replaces the whole
    // output and no clear is needed.
    SDL_SetTextureBlendMode(composite_.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, composite_.get(), nullptr, nullptr);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  // Starts behind the composed commands; with `composed` at 0 it paints the full list.
  // Back-to-front order is kept either way.
  PaintCommands(list, composed, list.size());
  previous_ = list;
  // Comes after all drawing, including what Compose did, so that both caches have seen each
  // picture this frame used.
  sprites_.EndFrame();
  text_.EndFrame();
}

bool FrameRenderer::Compose(const DrawList& list, size_t count) {
  // As large as the output, so that Paint copies it pixel for pixel without scaling.
  composite_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     outputWidth_, outputHeight_));
  if (!composite_ || SDL_SetRenderTarget(renderer_, composite_.get()) != 0) {
    // Remembered so that Paint does not try again each frame; AttachRenderer clears it.
    targetsFailed_ = true;
    composite_.reset();
    return false;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  // A new target texture has undefined content, so it is filled with opaque black, the same ground
  // Paint uses when there is no composite.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  PaintCommands(list, 0, count);
  // Back to the real output before Paint goes on; otherwise the rest of the frame would land in
  // the composite.
  SDL_SetRenderTarget(renderer_, nullptr);
  compositeOf_.assign(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(count));
  return true;
}

void FrameRenderer::ForgetComposite() {
  composite_.reset();
  compositeOf_.clear();
  // The last frame has to go too: if it stayed, the next Paint could find a common start and
  // compose at once instead of drawing straight to the output.
  previous_.clear();
}

void FrameRenderer::PaintCommands(const DrawList& list, size_t from, size_t to) {
  const Letterbox& box = box_;
  if (box.scale <= 0 || from >= to) return;
  // Nothing spills into the bars.
  SDL_Rect canvas{static_cast<int>(std::lround(box.offsetX)),
                  static_cast<int>(std::lround(box.offsetY)),
                  static_cast<int>(std::lround(engine::kCanvasWidth * box.scale)),
                  static_cast<int>(std::lround(engine::kCanvasHeight * box.scale))};
  SDL_RenderSetClipRect(renderer_, &canvas);
  const engine::Affine toPixels = engine::Affine::Translate({box.offsetX, box.offsetY}) *
                                  engine::Affine::Scale(box.scale, box.scale);
  for (size_t i = from; i < to; ++i) {
    const DrawCommand& command = list[i];
    const engine::Affine rectToPixels = toPixels * command.world;
    switch (command.kind) {
      case DrawKind::Fill:
        // Fills take the full matrix and transform their corners; sprites and text take a
        // Placement, which splits it into centre, scales, angle and mirroring.
        PaintFill(command, rectToPixels);
        break;
      case DrawKind::Sprite:
        PaintSprite(command, Place(rectToPixels));
        break;
      case DrawKind::Text:
        text_.Draw(command, Place(rectToPixels));
        break;
    }
  }
  // The clip is renderer state that outlasts this call, so it is lifted for whatever is drawn
  // next.
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void FrameRenderer::PaintFill(const DrawCommand& command, const engine::Affine& m) {
  const engine::Color& c = command.color;
  const Uint8 alpha = Channel(c.a);
  // A fully opaque fill simply overwrites what is below, so blending is skipped.
  SDL_SetRenderDrawBlendMode(renderer_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), alpha);
  const float hx = command.size.x / 2, hy = command.size.y / 2;
  if (AxisAligned(m)) {
    engine::Vec2 topLeft = m.Apply({-hx, -hy}), bottomRight = m.Apply({hx, hy});
    SDL_FRect rect{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    SDL_RenderFillRectF(renderer_, &rect);
    return;
  }
  const SDL_Color colour{Channel(c.r), Channel(c.g), Channel(c.b), alpha};
  // The corners run around the rect, so the triangles 0-1-2 and 0-2-3 share one diagonal and cover
  // it exactly once. This path serves rotated, sheared and mirrored fills.
  const engine::Vec2 corners[4] = {m.Apply({-hx, -hy}), m.Apply({hx, -hy}), m.Apply({hx, hy}),
                                   m.Apply({-hx, hy})};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) vertices[i] = {{corners[i].x, corners[i].y}, colour, {0, 0}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, vertices, 4, indices, 6);
}

bool FrameRenderer::SpriteSize(const DrawCommand& command, const Placement& placement,
                               const std::vector<std::filesystem::path>& layers, float& width,
                               float& height) {
  width = command.size.x * placement.scaleX;
  height = command.size.y * placement.scaleY;
  // The first layer's natural size stands for the whole sprite. Without layers or a usable size
  // the sprite keeps the full rect.
  if (!layers.empty() && command.preserveAspect) {
    if (auto natural = sprites_.NaturalSize(layers.front());
        natural && natural->x > 0 && natural->y > 0) {
      // The smaller ratio wins: a 50x50 picture in a 200x100 rect has ratios 4 and 2, so it is
      // drawn at 100x100.
      float fit = std::min(width / natural->x, height / natural->y);
      width = natural->x * fit;
      height = natural->y * fit;
    }
  }
  // Anything under half a pixel on either side is skipped by both PrepareSprites and PaintSprite.
  return width >= 0.5f && height >= 0.5f;
}

const std::vector<std::filesystem::path>& FrameRenderer::LayersOf(const std::string& sprite) {
  auto it = layers_.find(sprite);
  // An empty answer is stored as well, so an unknown sprite is not looked up in the catalog each
  // frame. The returned reference stays valid while further sprites are added.
  if (it == layers_.end()) it = layers_.emplace(sprite, catalog_.Layers(sprite)).first;
  return it->second;
}

void FrameRenderer::PaintSprite(const DrawCommand& command, const Placement& placement) {
  const std::vector<std::filesystem::path>& layers = LayersOf(command.content);
  float width = 0, height = 0;
  if (!SpriteSize(command, placement, layers, width, height)) return;
  const int pixelWidth = RasterSide(width), pixelHeight = RasterSide(height);
  // Centred on the placement, so a picture made smaller to keep its aspect sits in the middle of
  // its rect.
  SDL_FRect dst{placement.centre.x - width / 2, placement.centre.y - height / 2, width, height};
  if (placement.angleDegrees == 0 && !placement.mirrored) {
    // Unrotated pictures land on whole pixels at the size they were rasterised at: no blur.
    dst = {std::round(dst.x), std::round(dst.y), static_cast<float>(pixelWidth),
           static_cast<float>(pixelHeight)};
  }
  if (layers.empty()) {
    ReportOnce(command.content, "no such sprite");
    PaintPlaceholder(dst, placement, command.color.a);
    return;
  }
  std::string why;
  const SpriteCache::Picture* picture =
      sprites_.Get(command.content, layers, pixelWidth, pixelHeight, &why);
  if (!picture) {
    ReportOnce(command.content, why);
    PaintPlaceholder(dst, placement, command.color.a);
    return;
  }
  if (!picture->texture) return;  // nothing but transparent pixels
  // The texture holds only the picture's inked part: place that part within the whole.
  const SDL_Rect& crop = picture->crop;
  // Output pixels per picture pixel, needed because the crop is given in the picture's own pixels
  // while dst may have another size.
  const float sx = dst.w / static_cast<float>(picture->width);
  const float sy = dst.h / static_cast<float>(picture->height);
  // Mirroring moves the inked part to the other side: in a picture 100 wide, a crop at x = 10 with
  // width 30 starts at 100 - 10 - 30 = 60.
  const int cropX = placement.mirrored ? picture->width - crop.x - crop.w : crop.x;
  const SDL_FRect part{dst.x + static_cast<float>(cropX) * sx,
                       dst.y + static_cast<float>(crop.y) * sy, static_cast<float>(crop.w) * sx,
                       static_cast<float>(crop.h) * sy};
  // SDL measures the pivot from the corner of the drawn part, but the rotation must go around the
  // centre of the whole picture. With dst.x 0, a width of 100 and the part at 60, the pivot x is
  // -10, outside the part.
  const SDL_FPoint pivot{dst.x + dst.w / 2 - part.x, dst.y + dst.h / 2 - part.y};
  const engine::Color& tint = command.color;
  const Uint8 alpha = Channel(tint.a);
  // Colour, alpha and blend mode stick to the texture, and several commands may share one, so all
  // three are set before each copy.
  SDL_SetTextureColorMod(picture->texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
  SDL_SetTextureAlphaMod(picture->texture, alpha);
  SDL_SetTextureBlendMode(
      picture->texture, picture->opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderCopyExF(renderer_, picture->texture, nullptr, &part, placement.angleDegrees, &pivot,
                    placement.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void FrameRenderer::PaintPlaceholder(SDL_FRect dst, const Placement& placement, float alpha) {
  SDL_Texture* checker = sprites_.Placeholder();
  // Without a checker texture the sprite is left undrawn; ReportOnce has already run in
  // PaintSprite.
  if (!checker) return;
  SDL_SetTextureAlphaMod(checker, Channel(alpha));
  SDL_SetTextureBlendMode(checker, SDL_BLENDMODE_BLEND);
  // A null pivot turns the checker around the centre of dst, which is right here because it fills
  // the whole rect.
  SDL_RenderCopyExF(renderer_, checker, nullptr, &dst, placement.angleDegrees, nullptr,
                    SDL_FLIP_NONE);
}

void FrameRenderer::ReportOnce(const std::string& sprite, const std::string& why) {
  // `insert` reports true only for a new name. The name alone is the key, so a later failure of
  // the same sprite for another reason is not logged.
  if (reported_.insert(sprite).second)
    engine::Log::Error("sprite '" + sprite + "' cannot be drawn: " + why);
}

}  // namespace engine::sdl
