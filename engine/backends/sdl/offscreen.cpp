// Frames painted into memory with SDL's software renderer.
#include "engine/backends/sdl/offscreen.h"

#include <SDL.h>

#include "engine/backends/sdl/draw_list.h"
#include "engine/backends/sdl/frame_renderer.h"
#include "engine/backends/sdl/png_writer.h"
#include "engine/backends/sdl/sdl_handles.h"

namespace engine::sdl {

// Paints frames into an SDL surface through a software renderer, for reading pixels or saving a
// PNG. The constructor builds surface, renderer and painter in that order, each resting on the one
// before, and stops at the first failure with a message. Render draws into the shared surface,
// which PixelAt and SavePng then read. RenderToPng runs the whole sequence once with a temporary
// renderer.
struct OffscreenRenderer::Impl {
  // Destroyed bottom-up: the painter's textures, then their renderer, then the surface.
  SurfacePtr surface;
  RendererPtr renderer;
  std::unique_ptr<FrameRenderer> painter;
  std::string error;
};

OffscreenRenderer::OffscreenRenderer(const engine::SpriteCatalog& sprites, int width, int height,
                                     std::filesystem::path fontPath)
    : impl_(std::make_unique<Impl>()) {
  // Sizes out of range are refused before SDL is asked for memory.
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    impl_->error =
        "cannot paint a " + std::to_string(width) + " x " + std::to_string(height) + " image";
    return;
  }
  // PixelAt relies on this format's 32 bits per pixel when it reads the surface as Uint32.
  impl_->surface.reset(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!impl_->surface) {
    impl_->error = std::string("cannot make an image to paint on: ") + SDL_GetError();
    return;
  }
  impl_->renderer.reset(SDL_CreateSoftwareRenderer(impl_->surface.get()));
  if (!impl_->renderer) {
    impl_->error = std::string("cannot start the software renderer: ") + SDL_GetError();
    return;
  }
  impl_->painter =
      std::make_unique<FrameRenderer>(impl_->renderer.get(), sprites, std::move(fontPath));
}

OffscreenRenderer::~OffscreenRenderer() = default;

// The painter is made last, so having one means that every earlier step succeeded.
bool OffscreenRenderer::Ok() const { return impl_->painter != nullptr; }
const std::string& OffscreenRenderer::Error() const { return impl_->error; }
// Zero when no surface was made, so callers can ask even after a failed construction.
int OffscreenRenderer::Width() const { return impl_->surface ? impl_->surface->w : 0; }
int OffscreenRenderer::Height() const { return impl_->surface ? impl_->surface->h : 0; }

bool OffscreenRenderer::Render(const engine::Engine& engine) {
  return Render(BuildDrawList(engine));
}

bool OffscreenRenderer::Render(const DrawList& list) {
  if (!Ok()) return false;
  impl_->painter->Paint(list, impl_->surface->w, impl_->surface->h);
  // SDL may queue drawing commands; presenting flushes them, so the surface holds the finished
  // frame before anyone reads it.
  SDL_RenderPresent(impl_->renderer.get());
  return true;
}

OffscreenRenderer::Rgba OffscreenRenderer::PixelAt(int x, int y) const {
  const SDL_Surface* s = impl_->surface.get();
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return {};
  // The pitch is in bytes and may include padding, hence pitch / 4 pixels per row. With a pitch of
  // 2880, pixel (3, 2) is at index 2 * 720 + 3 = 1443.
  Uint32 v = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
  Rgba out;
  SDL_GetRGBA(v, s->format, &out.r, &out.g, &out.b, &out.a);
  return out;
}

bool OffscreenRenderer::SavePng(const std::filesystem::path& png, std::string* error) const {
  if (!impl_->surface) {
    // Without a surface, the constructor's message is the reason to pass on.
    if (error) *error = impl_->error;
    return false;
  }
  return WritePng(impl_->surface.get(), png, error);
}

void OffscreenRenderer::ForgetComposite() {
  if (impl_->painter) impl_->painter->ForgetComposite();
}

void OffscreenRenderer::DropCaches() {
  if (impl_->painter) impl_->painter->DropTextures();
}

bool RenderToPng(const engine::Engine& engine, const engine::SpriteCatalog& sprites,
                 const std::filesystem::path& png, std::string* error, int width, int height) {
  OffscreenRenderer renderer(sprites, width, height);
  if (!renderer.Ok()) {
    if (error) *error = renderer.Error();
    return false;
  }
  // The result needs no check: Render fails only when Ok() is false, which was ruled out above.
  renderer.Render(engine);
  return renderer.SavePng(png, error);
}

}  // namespace engine::sdl
