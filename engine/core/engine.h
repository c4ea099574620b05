// The engine: owns the scene tree, runs the lifecycle and the frame loop, loads scenes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/device_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/scene_source.h"

namespace engine {

class ComponentRegistry;
class SpriteCatalog;

// The length of one frame wherever time is simulated (headless runs, automation, the window's
// fixed update): 1/60 s.
inline constexpr double kFixedStep = 1.0 / 60.0;

// A subsystem ticked once per frame after the routines (tweens, ad sandbox, ...). Owned by the
// engine; reached with Engine::System<T>().
//
// A step is everything the engine runs in one go from outside: one frame, one tap, one scene
// install, or one hook run on its own (an object activated by hand). Steps do not nest: the
// hooks below mark only the outermost one, so a system can treat all a step does as one unit
// (the save store writes each file once, at the step's end).
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void Tick(double deltaTime) = 0;
  // Before the step runs any game code.
  virtual void StepBegins() {}
  // After the step's game code, still inside the step: what a system raises from here runs as
  // part of it (scene loads asked for then wait for its end).
  virtual void StepEnds() {}
  // The back key, offered at the start of the frame it goes down in, before any component sees
  // it. A system showing something over the whole game (a full-screen ad, a system dialog) takes
  // it by returning true, as the window on top does on a phone; the game's BackKeyDown then
  // stays false. Systems are asked in the order they were added; the first to take it ends it.
  virtual bool TakeBackKey() { return false; }
};

// Progress of an asynchronous scene load; a routine can wait on IsDone().
class SceneLoadOperation {
 public:
  bool IsDone() const { return done_; }
  bool Succeeded() const { return succeeded_; }
  float Progress() const { return progress_; }

 private:
  friend class Engine;
  bool done_ = false;
  bool succeeded_ = false;
  float progress_ = 0;
  int buildIndex = -1;
  int framesWaited = 0;
};

struct TapResult {
  bool reached = false;       // a tap-catching element was hit
  bool delivered = false;     // a button took it and ran its handlers
  GameObject* hit = nullptr;  // top-most tap-catching element under the point
  std::string reason;         // why nothing was delivered
};

// Where a tap goes: the UI layer's hit testing implements this. Owned by the engine
// (Engine::SetTapRouter); called inside Engine::Tap, so scene loads it asks for wait.
class TapRouter {
 public:
  virtual ~TapRouter() = default;
  virtual TapResult Deliver(Engine& engine, Vec2 canvasPoint) = 0;
};

// The layers above the core hand the engine its scene files and its hit testing; every runner
// builds an engine and then calls engine::ConnectSceneLayers(engine) (engine/ui/scene_layers.h).
class Engine {
 public:
  Engine(const ComponentRegistry& registry, DeviceProfile profile, uint64_t seed = 0);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // The engine of this process (the newest one alive); static game code reaches it here.
  static Engine* Current();

  const ComponentRegistry& Registry() const { return registry_; }
  const DeviceProfile& Profile() const { return profile_; }
  // Sets where scenes come from and reads its build list (replacing the one set before).
  void SetSceneSource(std::unique_ptr<SceneSource> source);
  void SetTapRouter(std::unique_ptr<TapRouter> router);
  DeviceProfile& MutableProfile() { return profile_; }

  // --- objects -------------------------------------------------------------------------------
  // Creates an active, empty object under `parent` (a root of the current scene when null).
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // Destroys an object with its subtree: OnDisable and OnDestroy run now, links read as unset
  // at once, memory is freed at the end of the current step.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  // Marks the root of `object` to survive scene loads.
  void KeepAcrossLoads(GameObject* object);
  std::vector<GameObject*> Roots() const;
  // First object with the tag, active or not, in scene order.
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
  GameObject* FindByPath(std::string_view path) const;
  // The T on the first object with the tag (as FindWithTag), or null.
  template <class T>
  T* FindComponentWithTag(std::string_view tag) const {
    GameObject* object = FindWithTag(tag);
    return object ? object->GetComponent<T>() : nullptr;
  }
  template <class T>
  T* FindComponent(bool includeInactive = false) const {
    for (const auto& root : roots_) {
      if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindComponents(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& root : roots_) root->GetComponentsInChildren(out, includeInactive);
    return out;
  }

  // --- frame loop ----------------------------------------------------------------------------
  // One frame: clock, input, Start, Update, routines, systems, then end-of-step work
  // (scene loads asked for during the frame, freeing destroyed objects).
  void Step(double deltaTime);
  // Frames of `fixedStep` until `seconds` of frame time have passed.
  void Advance(double seconds, double fixedStep = kFixedStep);
  double Time() const { return time_; }
  double DeltaTime() const { return deltaTime_; }
  uint64_t FrameCount() const { return frame_; }
  Scheduler& Routines() { return scheduler_; }

  // --- input ---------------------------------------------------------------------------------
  // Delivers a tap at a canvas point (origin top-left) at once, through hit testing.
  TapResult Tap(Vec2 canvasPoint);
  // The back key: reads as down during the next frame, unless a system takes it first
  // (EngineSystem::TakeBackKey).
  void PressBack() { backPending_ = true; }
  bool BackKeyDown() const { return backDown_; }

  // --- random --------------------------------------------------------------------------------
  // A uniform whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int RandomRange(int minInclusive, int maxExclusive);
  void Seed(uint64_t seed) { rng_.seed(seed); }

  // --- scenes --------------------------------------------------------------------------------
  // Names of the scenes by build index.
  const std::vector<std::string>& BuildList() const { return buildList_; }
  void SetBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }
  int BuildIndexOf(std::string_view name) const;
  // Loads a scene from content/scenes/<name>.json. Asked for during a frame or a tap, the load
  // happens at the end of that step; otherwise at once. A scene with errors is refused whole:
  // every error is logged and the current scene stays. Returns false when refused or unknown.
  bool LoadScene(int buildIndex);
  bool LoadScene(std::string_view name);
  // Loads over the next frames; the operation reports completion.
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex);
  // Replaces the current scene by roots built elsewhere (tests, the loader); runs the lifecycle.
  void InstallScene(std::string name, int buildIndex,
                    std::vector<std::unique_ptr<GameObject>> roots);
  const std::string& ActiveSceneName() const { return sceneName_; }
  int ActiveSceneIndex() const { return sceneIndex_; }
  const std::vector<std::string>& LastLoadErrors() const { return lastLoadErrors_; }

  // --- application ---------------------------------------------------------------------------
  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // --- systems -------------------------------------------------------------------------------
  template <class T>
  T* System() const {
    auto it = systems_.find(std::type_index(typeid(T)));
    return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  // Adds a system, replacing an earlier one of the same type (which is destroyed).
  template <class T>
  T& AddSystem(std::unique_ptr<T> system) {
    T& ref = *system;
    auto& slot = systems_[std::type_index(typeid(T))];
    if (slot) std::erase(systemOrder_, slot.get());
    slot = std::move(system);
    systemOrder_.push_back(&ref);
    return ref;
  }

  // Runs a hook of a component, logging an exception with the object and component named.
  template <class F>
  static void Guard(const Component* c, const char* what, F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      ReportException(c, what, e.what());
    } catch (...) {
      ReportException(c, what, "unknown exception");
    }
  }
  static void ReportException(const Component* c, const char* what, const char* message);

 private:
  friend class GameObject;
  friend class Component;

  // Every entry into game code goes through these: the outermost one tells the systems.
  void EnterStep();
  void LeaveStep();
  void EnableComponent(Component* c);
  void DisableComponent(Component* c);
  void AwakeComponent(Component* c);
  void DestroySubtree(GameObject* object);
  void RunStarts();
  void RunUpdates();
  void EndOfStep();
  void PerformLoad(int buildIndex);
  void ProcessAsyncLoads();
  void CompactUpdateList();
  bool OfferBackKeyToSystems();

  const ComponentRegistry& registry_;
  DeviceProfile profile_;
  std::unique_ptr<SceneSource> sceneSource_;
  std::unique_ptr<TapRouter> tapRouter_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  std::vector<Component*> updateList_;
  bool updateListDirty_ = false;
  std::vector<Link<Component>> pendingStart_;
  Scheduler scheduler_;
  std::unordered_map<std::type_index, std::unique_ptr<EngineSystem>> systems_;
  std::vector<EngineSystem*> systemOrder_;

  double time_ = 0;
  double deltaTime_ = 0;
  uint64_t frame_ = 0;
  int stepDepth_ = 0;  // > 0 while a frame or a tap runs game code
  bool backPending_ = false;
  bool backDown_ = false;
  bool quitRequested_ = false;
  std::mt19937_64 rng_;

  std::vector<std::string> buildList_;
  std::string sceneName_;
  int sceneIndex_ = -1;
  std::optional<int> pendingLoad_;
  std::vector<std::shared_ptr<SceneLoadOperation>> asyncLoads_;
  std::vector<std::string> lastLoadErrors_;
};

}  // namespace engine
