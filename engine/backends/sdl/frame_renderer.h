// Paints a frame's draw list with an SDL renderer, letterboxed into its output.
#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include <SDL.h>

#include "engine/backends/sdl/draw_list.h"
#include "engine/backends/sdl/letterbox.h"
#include "engine/backends/sdl/placement.h"
#include "engine/backends/sdl/sprite_cache.h"
#include "engine/backends/sdl/text_renderer.h"
#include "engine/data/sprite_catalog.h"

namespace engine::sdl {

// The same painter serves the window (accelerated renderer) and screenshots (software renderer
// on a surface). It keeps the renderer's textures between frames; both the renderer and the
// catalog must outlive it. A sprite that cannot be drawn shows a magenta checker, and its name
// is logged once for the painter's lifetime.
//
// A painter may start without a renderer: Prepare then rasterises a frame's pictures and text
// ahead (on any one thread, while the window opens), and the first Paint after AttachRenderer
// only uploads them.
class FrameRenderer {
 public:
  // Texture budgets: beyond them, pictures unused for a frame are dropped.
  // Pictures as drawn (a view is one texture), the layers they were composed of (cropped to
  // their ink, kept so that sprites sharing a background rasterise it once), and label blocks.
  static constexpr size_t kSpriteBudgetBytes = size_t{16} << 20;
  static constexpr size_t kLayerBudgetBytes = size_t{8} << 20;
  static constexpr size_t kTextBudgetBytes = size_t{4} << 20;

  // `renderer` may be null until AttachRenderer.
  FrameRenderer(SDL_Renderer* renderer, const engine::SpriteCatalog& sprites,
                std::filesystem::path fontPath);
  void AttachRenderer(SDL_Renderer* renderer);

  // Rasterises what painting the list at that output size will need. Needs no renderer; must
  // not run alongside any other call on this painter.
  void Prepare(const DrawList& list, int outputWidth, int outputHeight);

  // Clears the output (outputWidth x outputHeight pixels) and paints the list on the canvas.
  //
  // The part of a frame that stayed as it was in the frame before (the commands both lists
  // begin with) is painted once into a texture of its own and copied from there while it stays:
  // during a fade or an animation only what changes, and what lies above it, is drawn again.
  void Paint(const DrawList& list, int outputWidth, int outputHeight);

  // Forgets every texture: after the renderer lost them, or for a cold start.
  void DropTextures();
  // Forgets the composed unchanging part and the last frame (a render target's content was
  // lost): the next Paint draws every command.
  void ForgetComposite();

  size_t TextureBytes() const { return sprites_.Bytes() + text_.Bytes(); }

 private:
  // The pixel size a sprite command is drawn at; false when it covers no pixel.
  bool SpriteSize(const DrawCommand& command, const Placement& placement,
                  const std::vector<std::filesystem::path>& layers, float& width, float& height);
  // Rasterises the list's sprites that are not kept yet, together.
  void PrepareSprites(const DrawList& list, const Letterbox& box);
  // Paints list[from, to) on the current target, clipped to the canvas.
  void PaintCommands(const DrawList& list, size_t from, size_t to);
  // The composite holding list[0, count), made anew; false when the renderer has no targets.
  bool Compose(const DrawList& list, size_t count);
  void PaintFill(const DrawCommand& command, const engine::Affine& toPixels);
  void PaintSprite(const DrawCommand& command, const Placement& placement);
  void PaintPlaceholder(SDL_FRect dst, const Placement& placement, float alpha);
  void ReportOnce(const std::string& sprite, const std::string& why);
  // The catalog's layer files of a sprite, looked up once.
  const std::vector<std::filesystem::path>& LayersOf(const std::string& sprite);

  SDL_Renderer* renderer_;
  const engine::SpriteCatalog& catalog_;
  SpriteCache sprites_;
  TextRenderer text_;
  std::unordered_set<std::string> reported_;
  std::unordered_map<std::string, std::vector<std::filesystem::path>> layers_;
  int outputWidth_ = 0, outputHeight_ = 0;
  Letterbox box_{};
  DrawList previous_;     // the last frame painted
  TexturePtr composite_;  // compositeOf_ painted, bars and all, at the output's size
  DrawList compositeOf_;
  bool targetsFailed_ = false;  // the renderer cannot draw into textures: always paint all
};

}  // namespace engine::sdl
