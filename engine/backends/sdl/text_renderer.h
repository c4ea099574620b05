// Labels drawn with SDL_ttf: laid out in pixels at the window's scale, cached as textures.
#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <SDL.h>

#include "engine/backends/sdl/draw_list.h"
#include "engine/backends/sdl/font_set.h"
#include "engine/backends/sdl/placement.h"
#include "engine/backends/sdl/texture_cache.h"

namespace engine::sdl {

// A label's text is laid out whole (wrapped at the rect's width, lines aligned within the
// block), then the visible letters are drawn in their final places, so a text that types itself
// out does not shift. The block is white and tinted when drawn, so a colour change or fade
// costs nothing. Text may overflow its rect; it is not clipped. Textures belong to the renderer
// given at construction (or attached later), which must outlive this object. Prepare renders a
// label's block without a renderer, so the first frame's text can be made while the window opens.
class TextRenderer {
 public:
  // `renderer` may be null until AttachRenderer.
  TextRenderer(SDL_Renderer* renderer, std::filesystem::path fontPath, size_t budgetBytes);
  void AttachRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }

  // Renders what Draw would need for the command, for a later Draw. Needs no renderer; must not
  // run alongside any other call on this object.
  void Prepare(const DrawCommand& command, const Placement& placement);

  // Draws a Text command placed on screen by `placement`.
  void Draw(const DrawCommand& command, const Placement& placement);

  void EndFrame() { blocks_.EndFrame(); }
  void Clear() {
    blocks_.Clear();
    prepared_.clear();
  }
  size_t Bytes() const { return blocks_.Bytes(); }

 private:
  struct Key {
    std::string text;
    int visibleLetters = -1;  // -1: all
    int pixelSize = 0;
    bool bold = false;
    int wrapWidth = 0;  // pixels; 0: no wrapping
    int align = 0;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct PlacedLine {
    size_t begin = 0, end = 0;  // bytes of the text
    size_t firstLetter = 0;     // letters of the text before the line
    int x = 0;                  // pixels from the block's left edge
  };
  struct Layout {
    std::vector<PlacedLine> lines;
    int lineSkip = 0;
  };
  using Block = TextureCache<Key, Layout, KeyHash>::Entry;
  struct PreparedBlock {
    SurfacePtr surface;
    Layout layout;
  };

  // The block a command draws, and whether its newest letter is drawn on its own; false when
  // the command shows nothing at this scale.
  bool KeyFor(const DrawCommand& command, const Placement& placement, Key& key,
              bool& liftNewest) const;
  // The texture of a text, or null when nothing can be drawn (no font, no renderer).
  Block* GetBlock(const Key& key);
  // The block's pixels and layout, without a renderer.
  bool RenderBlock(const Key& key, PreparedBlock& out);
  Layout LayOut(TTF_Font* font, const Key& key, int& width, int& height) const;
  void ReportMissingGlyphs(TTF_Font* font, const std::string& text);
  void DrawNewestLetter(const DrawCommand& command, const Key& key, const Block& block,
                        SDL_FPoint blockOrigin, const Placement& placement);
  void Blit(SDL_Texture* texture, SDL_FRect dst, const Placement& placement, engine::Color color);

  SDL_Renderer* renderer_;
  FontSet fonts_;
  TextureCache<Key, Layout, KeyHash> blocks_;
  std::unordered_set<char32_t> reportedGlyphs_;
  std::unordered_map<Key, PreparedBlock, KeyHash> prepared_;
};

}  // namespace engine::sdl
