// Labels drawn with SDL_ttf.
#include "engine/backends/sdl/text_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/backends/sdl/line_breaker.h"
#include "engine/backends/sdl/text_layout.h"
#include "engine/backends/sdl/utf8.h"
#include "engine/core/log.h"

namespace engine::sdl {
namespace {

using Align = engine::TextLabel::Align;
using VerticalAlign = engine::TextLabel::VerticalAlign;

// Turns a text command into a tinted texture on screen. KeyFor reduces the command to a Key in
// pixels, and GetBlock finds that key's texture in the cache or makes it from a surface, either
// one left by Prepare or one rendered on the spot. Draw then places the block around the
// placement's centre. While a text types itself out with a letter offset, the newest letter is
// left out of the block and drawn as a small block of its own, through the same cache.
int MeasureWidth(TTF_Font* font, std::string_view text) { return MeasureTextWidth(font, text); }

float AlignOffset(int align, float containerWidth, float contentWidth) {
  switch (static_cast<Align>(align)) {
    case Align::Left:
      return 0;
    case Align::Center:
      return (containerWidth - contentWidth) / 2;
    case Align::Right:
      return containerWidth - contentWidth;
  }
  return 0;
}

}  // namespace

size_t TextRenderer::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<std::string>()(k.text);
  auto mix = [&h](size_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
  // Plus one, so that -1 (all letters) hashes as 0.
  mix(static_cast<size_t>(k.visibleLetters + 1));
  mix(static_cast<size_t>(k.pixelSize));
  mix(k.bold ? 1 : 0);
  mix(static_cast<size_t>(k.wrapWidth));
  mix(static_cast<size_t>(k.align));
  return h;
}

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::filesystem::path fontPath,
                           size_t budgetBytes)
    : renderer_(renderer), fonts_(std::move(fontPath)), blocks_(budgetBytes) {}

// Adds to the plain text layout what drawing needs: each line's x within the block and the count
// of letters before it. The block's size comes back through `width` and `height`.
TextRenderer::Layout TextRenderer::LayOut(TTF_Font* font, const Key& key, int& width,
                                          int& height) const {
  const std::string& text = key.text;
  TextBlockLayout block = LayOutTextBlock(font, text, key.wrapWidth);
  const std::vector<TextLine>& lines = block.lines;
  const std::vector<int>& widths = block.widths;
  Layout layout;
  layout.lineSkip = block.lineSkip;
  width = block.width;
  height = block.height;
  size_t letters = 0, counted = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    // Counts from line start to line start, so letters that belong to no line, such as a space
    // dropped at a break, still count. If "ab cd" breaks into "ab" and "cd", the second line's
    // firstLetter is 3, not 2.
    letters += CountLetters(std::string_view(text).substr(counted, lines[i].begin - counted));
    counted = lines[i].begin;
    int x = static_cast<int>(std::lround(
        AlignOffset(key.align, static_cast<float>(width), static_cast<float>(widths[i]))));
    layout.lines.push_back({lines[i].begin, lines[i].end, letters, x});
  }
  return layout;
}

void TextRenderer::ReportMissingGlyphs(TTF_Font* font, const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    char32_t cp = DecodeUtf8(text, i);
    if (cp < 0x20 || cp == U' ' || cp == U'\u3000') continue;
    // The set is touched only when the glyph is missing, so each missing code point is logged once
    // per renderer object, whatever the size or weight.
    if (Ttf().GlyphIsProvided32(font, static_cast<Uint32>(cp)) ||
        !reportedGlyphs_.insert(cp).second)
      continue;
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
    engine::Log::Error(std::string("the font has no glyph for ") + code + " (in \"" + text + "\")");
  }
}

// Lays out the whole text even when only some letters are visible, which gives the block its final
// size and line positions from the first letter on.
bool TextRenderer::RenderBlock(const Key& key, PreparedBlock& out) {
  TTF_Font* font = fonts_.Get(key.bold, key.pixelSize);
  if (!font) return false;
  // A text typing itself out makes a new key for each count; the check waits for the key that
  // shows everything.
  if (key.visibleLetters < 0) ReportMissingGlyphs(font, key.text);

  int width = 0, height = 0;
  out.layout = LayOut(font, key, width, height);
  out.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!out.surface) return false;
  // White everywhere, transparent: blending white glyphs onto it keeps the colour white and
  // takes the union of their coverage, so overlapping lines lose nothing.
  SDL_FillRect(out.surface.get(), nullptr, 0x00FFFFFFu);
  const SDL_Color white{255, 255, 255, 255};
  std::string_view text = key.text;
  for (size_t i = 0; i < out.layout.lines.size(); ++i) {
    const PlacedLine& line = out.layout.lines[i];
    std::string_view lineText = text.substr(line.begin, line.end - line.begin);
    size_t shown = CountLetters(lineText);
    // Letters left for this line, worked out in signed numbers because later lines go below zero.
    // With 5 visible, a line whose firstLetter is 3 shows at most 2, and one whose firstLetter is
    // 8 gets -3, raised to 0 and skipped.
    if (key.visibleLetters >= 0)
      shown = std::min(shown, static_cast<size_t>(std::max<long>(
                                  0, key.visibleLetters - static_cast<long>(line.firstLetter))));
    if (shown == 0) continue;
    std::string piece(lineText.substr(0, PrefixBytes(lineText, shown)));
    SurfacePtr glyphs(Ttf().RenderUTF8_Blended(font, piece.c_str(), white));
    // A line that cannot be rendered is left out; the others still appear.
    if (!glyphs) continue;
    SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
    SDL_Rect at{line.x, static_cast<int>(i) * out.layout.lineSkip, 0, 0};
    SDL_BlitSurface(glyphs.get(), nullptr, out.surface.get(), &at);
  }
  return true;
}

// The pointer stays good while other blocks are inserted, since unordered_map does not move its
// elements, but EndFrame or Clear may destroy the entry. Draw relies on this when it holds a block
// while the newest letter's is made.
TextRenderer::Block* TextRenderer::GetBlock(const Key& key) {
  if (Block* cached = blocks_.Find(key)) return cached;
  if (!renderer_) return nullptr;
  PreparedBlock block;
  if (auto ready = prepared_.find(key); ready != prepared_.end()) {
    // A prepared surface is used once: it leaves the map here and is freed on return, when the
    // texture holds the pixels.
    block = std::move(ready->second);
    prepared_.erase(ready);
  } else if (!RenderBlock(key, block)) {
    return nullptr;
  }
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, block.surface.get()));
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return &blocks_.Insert(key, std::move(texture), block.surface->w, block.surface->h,
                         std::move(block.layout));
}

void TextRenderer::Prepare(const DrawCommand& command, const Placement& placement) {
  Key key;
  bool liftNewest = false;
  if (!KeyFor(command, placement, key, liftNewest) || prepared_.count(key)) return;
  PreparedBlock block;
  if (RenderBlock(key, block)) prepared_[key] = std::move(block);
}

void TextRenderer::Blit(SDL_Texture* texture, SDL_FRect dst, const Placement& placement,
                        engine::Color color) {
  if (placement.angleDegrees == 0) {
    // Unrotated text lands on whole pixels, so it stays as crisp as it was rendered.
    dst.x = std::round(dst.x);
    dst.y = std::round(dst.y);
  }
  SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
  SDL_SetTextureAlphaMod(texture, Channel(color.a));
  // SDL wants the pivot relative to the destination's corner. It is taken after the rounding, so
  // it stays at the placement's centre: a centre at 200 with dst.x at 150 gives 50.
  SDL_FPoint centre{placement.centre.x - dst.x, placement.centre.y - dst.y};
  SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, placement.angleDegrees, &centre,
                    SDL_FLIP_NONE);
}

bool TextRenderer::KeyFor(const DrawCommand& command, const Placement& placement, Key& key,
                          bool& liftNewest) const {
  const TextStyle& style = command.text;
  if (placement.scaleY <= 0 || placement.scaleX <= 0) return false;
  // The scale goes into the font size, so glyphs are rendered at their screen size: 24 units at
  // scale 1.5 make a 36 pixel font.
  const int pixelSize = static_cast<int>(std::lround(style.fontSize * placement.scaleY));
  if (pixelSize < 1) return false;
  // Laid out in pixels of the vertical scale; an uneven scale stretches the block sideways.
  const float rectWidth = command.size.x * placement.scaleY;
  // A count at or past the end becomes -1, so a finished text shares its block with one that was
  // never typed out.
  const int total = static_cast<int>(CountLetters(command.content));
  const int visible =
      style.visibleLetters < 0 || style.visibleLetters >= total ? -1 : style.visibleLetters;
  liftNewest = style.letterOffsetY != 0 && visible > 0;
  // With 5 letters visible and the newest lifted, the key asks for 4 and DrawNewestLetter adds the
  // fifth. The wrap width is at least 1 because 0 would turn wrapping off.
  key = {command.content,
         liftNewest ? visible - 1 : visible,
         pixelSize,
         style.bold,
         style.wrap ? std::max(1, static_cast<int>(rectWidth)) : 0,
         static_cast<int>(style.align)};
  return true;
}

void TextRenderer::Draw(const DrawCommand& command, const Placement& placement) {
  const TextStyle& style = command.text;
  Key key;
  bool liftNewest = false;
  if (!KeyFor(command, placement, key, liftNewest)) return;
  Block* block = GetBlock(key);
  if (!block) return;
  // The block is laid out at the vertical scale, so only x distances and widths are multiplied by
  // this: scales of 3 across and 2 down give 1.5.
  const float stretch = placement.scaleX / placement.scaleY;
  const float rectWidth = command.size.x * placement.scaleY;
  const float rectHeight = command.size.y * placement.scaleY;

  const float width = static_cast<float>(block->width), height = static_cast<float>(block->height);
  // Measured from the rect's centre. A centred block 80 wide in a rect 200 wide starts at 60 - 100
  // = -40; one wider than the rect sticks out equally on both sides.
  float ox = AlignOffset(key.align, rectWidth, width) - rectWidth / 2;
  float oy = style.verticalAlign == VerticalAlign::Top      ? -rectHeight / 2
             : style.verticalAlign == VerticalAlign::Bottom ? rectHeight / 2 - height
                                                            : -height / 2;
  SDL_FPoint origin{placement.centre.x + ox * stretch, placement.centre.y + oy};
  Blit(block->texture.get(), {origin.x, origin.y, width * stretch, height}, placement,
       command.color);
  if (liftNewest) DrawNewestLetter(command, key, *block, origin, placement);
}

void TextRenderer::DrawNewestLetter(const DrawCommand& command, const Key& key, const Block& block,
                                    SDL_FPoint origin, const Placement& placement) {
  // Zero-based index in the whole text, comparable with firstLetter.
  const size_t newest = static_cast<size_t>(command.text.visibleLetters - 1);
  std::string_view text = key.text;
  for (size_t i = 0; i < block.extra.lines.size(); ++i) {
    const PlacedLine& line = block.extra.lines[i];
    std::string_view lineText = text.substr(line.begin, line.end - line.begin);
    // If the newest letter lies between two lines, no line matches and nothing is drawn.
    if (newest < line.firstLetter || newest >= line.firstLetter + CountLetters(lineText)) continue;
    TTF_Font* font = fonts_.Get(key.bold, key.pixelSize);
    if (!font) return;
    size_t before = PrefixBytes(lineText, newest - line.firstLetter);
    // The width of the text before the letter gives its place in the line.
    float x = static_cast<float>(line.x + MeasureWidth(font, lineText.substr(0, before)));
    size_t after = before;
    DecodeUtf8(lineText, after);
    // The vertical offset is not part of the key, so a letter in motion reuses one texture, as
    // does the same letter elsewhere at that size and weight.
    Key letterKey{std::string(lineText.substr(before, after - before)),
                  -1,
                  key.pixelSize,
                  key.bold,
                  0,
                  static_cast<int>(Align::Left)};
    const Block* letter = GetBlock(letterKey);
    if (!letter) return;
    const float stretch = placement.scaleX / placement.scaleY;
    SDL_FRect dst{origin.x + x * stretch,
                  origin.y + static_cast<float>(static_cast<int>(i) * block.extra.lineSkip) +
                      command.text.letterOffsetY * placement.scaleY,
                  static_cast<float>(letter->width) * stretch, static_cast<float>(letter->height)};
    Blit(letter->texture.get(), dst, placement, command.color);
    return;
  }
}

}  // namespace engine::sdl
