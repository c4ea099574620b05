// Playing in a desktop window.
#include "engine/backends/sdl/window.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <thread>

#include <SDL.h>

#include "engine/backends/sdl/draw_list.h"
#include "engine/backends/sdl/frame_renderer.h"
#include "engine/backends/sdl/sdl_handles.h"
#include "engine/backends/sdl/tap_tracker.h"
#include "engine/core/log.h"

namespace engine::sdl {
namespace {

// A picture unchanged for a second, with no input, slows the loop to this pace; input wakes it
// at once, and any change brings back the full rate.
constexpr double kIdleFrameSeconds = 1.0 / 20.0;
constexpr int kFramesBeforeIdle = 60;
constexpr double kLongestStep = 0.1;  // a stall (a dragged window, a debugger) is not game time

double Seconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

RendererPtr CreateRenderer(SDL_Window* window) {
  RendererPtr renderer(
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
  if (renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer.get(), &info) == 0)
      engine::Log::Debug(std::string("renderer: ") + info.name);
  }
  return renderer;
}

// Translates the window's events for the engine; a back end only translates.
class WindowInput {
 public:
  WindowInput(engine::Engine& engine, SDL_Window* window, SDL_Renderer* renderer,
              FrameRenderer& painter, const WindowOptions& options)
      : engine_(engine),
        window_(window),
        renderer_(renderer),
        painter_(painter),
        options_(options) {
    UpdateGeometry();
  }

  bool QuitAsked() const { return quit_; }
  // Whether the next frame must be painted even if the picture did not change.
  bool TakeDirty() {
    bool d = dirty_;
    dirty_ = false;
    return d;
  }

  void Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_WINDOWEVENT:
        HandleWindow(e.window);
        break;
      case SDL_RENDER_DEVICE_RESET:
        painter_.DropTextures();
        dirty_ = true;
        break;
      case SDL_RENDER_TARGETS_RESET:
        painter_.ForgetComposite();  // its pixels are gone
        dirty_ = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
        // Touches arrive as finger events too; SDL's mouse copies of them are ignored.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          taps_.Press(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          Deliver(taps_.Release(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
      case SDL_FINGERDOWN:
        // One finger taps; a second one down at the same time is ignored.
        if (!finger_) {
          finger_ = e.tfinger.fingerId;
          taps_.Press(e.tfinger.x * static_cast<float>(windowWidth_),
                      e.tfinger.y * static_cast<float>(windowHeight_));
        }
        break;
      case SDL_FINGERUP:
        if (finger_ && *finger_ == e.tfinger.fingerId) {
          finger_.reset();
          Deliver(taps_.Release(e.tfinger.x * static_cast<float>(windowWidth_),
                                e.tfinger.y * static_cast<float>(windowHeight_)));
        }
        break;
      case SDL_KEYDOWN:
        if (!e.key.repeat && (e.key.keysym.sym == SDLK_AC_BACK ||
                              (options_.backKeyIsEscape && e.key.keysym.sym == SDLK_ESCAPE)))
          engine_.PressBack();
        break;
      default:
        break;
    }
  }

 private:
  void HandleWindow(const SDL_WindowEvent& w) {
    switch (w.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_RESIZED:
        UpdateGeometry();
        dirty_ = true;
        break;
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_RESTORED:
        dirty_ = true;
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        taps_.Cancel();
        finger_.reset();
        break;
      case SDL_WINDOWEVENT_CLOSE:
        quit_ = true;
        break;
      default:
        break;
    }
  }

  void UpdateGeometry() {
    SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
    int pixelWidth = windowWidth_, pixelHeight = windowHeight_;
    SDL_GetRendererOutputSize(renderer_, &pixelWidth, &pixelHeight);
    taps_.Resize(windowWidth_, windowHeight_, pixelWidth, pixelHeight);
  }

  void Deliver(std::optional<engine::Vec2> canvasPoint) {
    if (canvasPoint) engine_.Tap(*canvasPoint);
  }

  engine::Engine& engine_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  FrameRenderer& painter_;
  const WindowOptions& options_;
  TapTracker taps_;
  std::optional<SDL_FingerID> finger_;
  int windowWidth_ = 0, windowHeight_ = 0;
  bool dirty_ = true;
  bool quit_ = false;
};

}  // namespace

int RunWindow(engine::Engine& engine, const engine::SpriteCatalog& sprites,
              const WindowOptions& options) {
  return RunWindow([&engine, &sprites] { return WindowGame{&engine, &sprites}; }, options);
}

int RunWindow(const std::function<WindowGame()>& start, const WindowOptions& options) {
  // Declared so that they go in reverse: the starting thread is joined first, the painter's
  // textures are destroyed before their renderer, the renderer before its window.
  std::optional<SdlSubsystem> video;
  WindowPtr window;
  RendererPtr renderer;
  WindowGame game;
  std::optional<FrameRenderer> painter;
  bool quitAtOnce = false;
  std::jthread starting([&] {
    game = start();
    if (!game.engine || !game.sprites) return;
    game.engine->Step(0);
    if (game.engine->QuitRequested()) {
      quitAtOnce = true;
      return;
    }
    painter.emplace(nullptr, *game.sprites, options.fontPath);
    painter->Prepare(BuildDrawList(*game.engine), options.width, options.height);
  });

  video.emplace(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (!video->Ok()) {
    engine::Log::Error(std::string("cannot start SDL video: ") + SDL_GetError());
    return 1;
  }
  window.reset(SDL_CreateWindow("Escape", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(1, options.width), std::max(1, options.height),
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) {
    engine::Log::Error(std::string("cannot open a window: ") + SDL_GetError());
    return 1;
  }
  renderer = CreateRenderer(window.get());
  if (!renderer) {
    engine::Log::Error(std::string("cannot start a renderer: ") + SDL_GetError());
    return 1;
  }
  starting.join();
  if (quitAtOnce) return 0;
  if (!game.engine || !painter) {
    engine::Log::Error("the game could not be started");
    return 1;
  }
  engine::Engine& engine = *game.engine;
  painter->AttachRenderer(renderer.get());
  WindowInput input(engine, window.get(), renderer.get(), *painter, options);

  DrawList shown;
  int unchangedFrames = 0;
  bool stepped = true;  // the first frame's step ran above
  bool firstFrameShown = false;
  double last = Seconds();
  double nextFrame = last;
  SDL_Event event;
  while (true) {
    // 1. Input that arrived since the last wait.
    while (SDL_PollEvent(&event)) input.Handle(event);
    if (input.QuitAsked() || engine.QuitRequested()) break;

    // 2. Game time.
    const double now = Seconds();
    if (!stepped) engine.Step(std::min(now - last, kLongestStep));
    stepped = false;
    last = now;
    if (engine.QuitRequested()) break;

    // 3. Paint, when there is something new to see.
    const bool dirty = input.TakeDirty();
    if (!(SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED)) {
      DrawList list = BuildDrawList(engine);
      if (dirty || options.redrawEveryFrame || list != shown) {
        int pixelWidth = 0, pixelHeight = 0;
        SDL_GetRendererOutputSize(renderer.get(), &pixelWidth, &pixelHeight);
        painter->Paint(list, pixelWidth, pixelHeight);
        SDL_RenderPresent(renderer.get());
        shown = std::move(list);
        unchangedFrames = 0;
        if (options.exitAfterFirstFrame) break;
        if (!firstFrameShown) {
          firstFrameShown = true;
          if (options.afterFirstFrame) options.afterFirstFrame();
        }
      } else {
        ++unchangedFrames;
      }
    }

    // 4. Sleep until the next frame is due: a plain sleep while things move (input waits at
    //    most a frame), a wait that input ends while idle.
    const bool idle = unchangedFrames >= kFramesBeforeIdle;
    nextFrame = std::max(nextFrame + (idle ? kIdleFrameSeconds : kFixedStep), Seconds());
    const double left = nextFrame - Seconds();
    if (left <= 0) continue;
    if (!idle) {
      SDL_Delay(static_cast<Uint32>(left * 1000));
    } else if (SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(left * 1000)))) {
      input.Handle(event);
      unchangedFrames = 0;
      nextFrame = Seconds();
    }
  }
  return 0;
}

}  // namespace engine::sdl
