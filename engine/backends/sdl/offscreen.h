// Frames of an engine painted into memory with SDL's software renderer: no window, no display.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backends/sdl/draw_list.h"
#include "engine/core/engine.h"
#include "engine/data/sprite_catalog.h"

namespace engine::sdl {

// Paints with the same painter as the window, on an ARGB surface. Needs neither a video
// driver nor a display. Keeps its textures from frame to frame; the catalog must outlive it.
class OffscreenRenderer {
 public:
  struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(Rgba, Rgba) = default;
  };

  // Empty fontPath: the build's default font.
  OffscreenRenderer(const engine::SpriteCatalog& sprites, int width = 720, int height = 1280,
                    std::filesystem::path fontPath = {});
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  // False when SDL could give no surface or renderer; Error() says why.
  bool Ok() const;
  const std::string& Error() const;
  int Width() const;
  int Height() const;

  // Paints the engine's current frame; false when !Ok().
  bool Render(const engine::Engine& engine);
  // Paints a draw list as the engine's frame would be; false when !Ok().
  bool Render(const DrawList& list);
  // A pixel of the last frame; transparent black outside the image.
  Rgba PixelAt(int x, int y) const;
  // Writes the last frame; false with a message when it cannot.
  bool SavePng(const std::filesystem::path& png, std::string* error) const;
  // Forgets every rasterised picture and text, as if nothing had been painted yet.
  void DropCaches();
  // Forgets the composed unchanging part of the last frames: the next Render paints everything.
  void ForgetComposite();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Renders the engine's current frame into a PNG of width x height pixels (the canvas
// letterboxed into it). False with a message in *error (when given) when it cannot.
bool RenderToPng(const engine::Engine& engine, const engine::SpriteCatalog& sprites,
                 const std::filesystem::path& png, std::string* error, int width = 720,
                 int height = 1280);

}  // namespace engine::sdl
