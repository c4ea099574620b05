// One pass of the game's window: input, game time, paint.
#include "engine/backends/sdl/window_loop.h"

#include <algorithm>
#include <functional>
#include <optional>
#ifndef __EMSCRIPTEN__
#include <thread>

#include <SDL_syswm.h>
#endif

#include "engine/backends/sdl/draw_list.h"
#include "engine/backends/sdl/frame_renderer.h"
#include "engine/backends/sdl/sdl_handles.h"
#include "engine/backends/sdl/tap_tracker.h"
#include "engine/core/log.h"

namespace engine::sdl {
namespace {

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

struct WindowLoop::State {
  State(std::function<WindowGame()> s, const WindowOptions& o) : start(std::move(s)), options(o) {}

  std::function<WindowGame()> start;
  const WindowOptions& options;
  // Declared so that they go in reverse: the painter's textures are destroyed before their
  // renderer, the renderer before its window, the window before SDL's video.
  std::optional<SdlSubsystem> video;
  WindowPtr window;
  RendererPtr renderer;
  WindowGame game;
  std::optional<FrameRenderer> painter;
  std::optional<WindowInput> input;
  DrawList shown;
  int unchangedFrames = 0;
  bool stepped = true;  // the first frame's step ran in Open
  bool firstFrameShown = false;
  bool done = false;
  double last = 0;
};

WindowLoop::WindowLoop(std::function<WindowGame()> start, const WindowOptions& options)
    : state_(std::make_unique<State>(std::move(start), options)) {}

WindowLoop::~WindowLoop() = default;

bool WindowLoop::Open() {
  State& s = *state_;
  bool quitAtOnce = false;
  // The game is made, steps its first frame and has that frame's pictures and text rasterised
  // on a thread of its own while SDL opens the window and its renderer, which is most of the
  // start-up time. A browser build has no threads: there it all happens in turn.
  auto make = [&s, &quitAtOnce] {
    s.game = s.start();
    if (!s.game.engine || !s.game.sprites) return;
    s.game.engine->Step(0);
    if (s.game.engine->QuitRequested()) {
      quitAtOnce = true;
      return;
    }
    s.painter.emplace(nullptr, *s.game.sprites, s.options.fontPath);
    s.painter->Prepare(BuildDrawList(*s.game.engine), s.options.width, s.options.height);
  };
#ifdef __EMSCRIPTEN__
  make();
#else
  std::jthread starting(make);
#endif

  s.video.emplace(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (!s.video->Ok()) {
    engine::Log::Error(std::string("cannot start SDL video: ") + SDL_GetError());
    return false;
  }
  s.window.reset(SDL_CreateWindow("Escape", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(1, s.options.width), std::max(1, s.options.height),
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!s.window) {
    engine::Log::Error(std::string("cannot open a window: ") + SDL_GetError());
    return false;
  }
  s.renderer = CreateRenderer(s.window.get());
  if (!s.renderer) {
    engine::Log::Error(std::string("cannot start a renderer: ") + SDL_GetError());
    return false;
  }
#ifndef __EMSCRIPTEN__
  starting.join();
#endif
  if (quitAtOnce) {
    s.done = true;
    return true;
  }
  if (!s.game.engine || !s.painter) {
    engine::Log::Error("the game could not be started");
    return false;
  }
  s.painter->AttachRenderer(s.renderer.get());
  s.input.emplace(*s.game.engine, s.window.get(), s.renderer.get(), *s.painter, s.options);
  s.last = Seconds();
  return true;
}

bool WindowLoop::RunPass() {
  State& s = *state_;
  if (s.done || !s.input) return false;
  engine::Engine& engine = *s.game.engine;
  // 1. Input that arrived since the last pass.
  SDL_Event event;
  while (SDL_PollEvent(&event)) s.input->Handle(event);
  if (s.input->QuitAsked() || engine.QuitRequested()) return !(s.done = true);

  // 2. Game time.
  const double now = Seconds();
  if (!s.stepped) engine.Step(std::min(now - s.last, kLongestStep));
  s.stepped = false;
  s.last = now;
  if (engine.QuitRequested()) return !(s.done = true);

  // 3. Paint, when there is something new to see.
  const bool dirty = s.input->TakeDirty();
  if (!(SDL_GetWindowFlags(s.window.get()) & SDL_WINDOW_MINIMIZED)) {
    DrawList list = BuildDrawList(engine);
    if (dirty || s.options.redrawEveryFrame || list != s.shown) {
      int pixelWidth = 0, pixelHeight = 0;
      SDL_GetRendererOutputSize(s.renderer.get(), &pixelWidth, &pixelHeight);
      s.painter->Paint(list, pixelWidth, pixelHeight);
      SDL_RenderPresent(s.renderer.get());
      s.shown = std::move(list);
      s.unchangedFrames = 0;
      if (s.options.exitAfterFirstFrame) return !(s.done = true);
      if (!s.firstFrameShown) {
        s.firstFrameShown = true;
        if (s.options.afterFirstFrame) s.options.afterFirstFrame();
      }
    } else {
      ++s.unchangedFrames;
    }
  }
  return true;
}

bool WindowLoop::Idle() const { return state_->unchangedFrames >= kFramesBeforeIdle; }

void WindowLoop::Handle(const SDL_Event& event) {
  if (!state_->input) return;
  state_->input->Handle(event);
  state_->unchangedFrames = 0;
}

bool WindowLoop::Done() const { return state_->done; }

void WindowLoop::WaitForDisplay() {
#if !defined(__EMSCRIPTEN__) && defined(SDL_VIDEO_DRIVER_X11)
  // Presenting only queues the frame on the X connection; closing the window would send it,
  // ending the process might not. A round trip (XSync) answers once the server has drawn it.
  // libX11 is SDL's own (already loaded): looked up rather than linked.
  State& s = *state_;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!s.window || !SDL_GetWindowWMInfo(s.window.get(), &info) || info.subsystem != SDL_SYSWM_X11)
    return;
  static void* const x11 = SDL_LoadObject("libX11.so.6");
  using Sync = int (*)(Display*, int);
  if (auto sync = x11 ? reinterpret_cast<Sync>(SDL_LoadFunction(x11, "XSync")) : nullptr)
    sync(info.info.x11.display, 0);
#endif
}

}  // namespace engine::sdl
