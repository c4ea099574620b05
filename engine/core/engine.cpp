// The engine: lifecycle, frame loop and scene loading.
#include "engine/core/engine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/check.h"
#include "engine/core/log.h"

namespace engine {
namespace {
// Owns the object tree, calls the component hooks, steps frames and swaps scenes. Step runs
// pending starts, updates, routines, systems and queued async loads in that order. EnterStep and
// LeaveStep nest, with stepDepth_ counting the levels. While it is above zero, destroyed objects
// are parked in the graveyards and a requested load waits in pendingLoad_, so pointers still in
// use up the call stack stay valid. EndOfStep then loads, compacts the update list and frees what
// was parked, at depth zero only.
Engine* g_current = nullptr;
}

Engine::Engine(const ComponentRegistry& registry, DeviceProfile profile, uint64_t seed)
    : registry_(registry), profile_(std::move(profile)), rng_(seed) {
  g_current = this;
}

void Engine::SetSceneSource(std::unique_ptr<SceneSource> source) {
  sceneSource_ = std::move(source);
  buildList_ = sceneSource_ ? sceneSource_->BuildList() : std::vector<std::string>();
}

void Engine::SetTapRouter(std::unique_ptr<TapRouter> router) { tapRouter_ = std::move(router); }

Engine::~Engine() {
  // Tear the scene down with its hooks so components can let go of what they hold.
  ++stepDepth_;
  // The depth is raised by hand so that no Destroy in this loop reaches EndOfStep, which could
  // carry out a pending load halfway through the teardown.
  for (GameObject* root : Roots()) Destroy(root);
  --stepDepth_;
  scheduler_.Clear();
  graveyard_.clear();
  componentGraveyard_.clear();
  // Systems go after the objects, so hooks and component destructors run while the systems still
  // exist.
  systemOrder_.clear();
  systems_.clear();
  // An engine built later has taken g_current over; destroying the older one must not clear it.
  if (g_current == this) g_current = nullptr;
}

Engine* Engine::Current() { return g_current; }

void Engine::ReportException(const Component* c, const char* what, const char* message) {
  Log::Error(std::string("Exception in ") + what + " of " + (c ? c->DebugName() : "(none)") + ": " +
             message);
}

// --- objects ---------------------------------------------------------------------------------

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = object.get();
  if (parent) {
    parent->AttachChild(std::move(object));
    raw->Adopt(this, parent->ActiveInHierarchy());
  } else {
    roots_.push_back(std::move(object));
    raw->Adopt(this, true);
  }
  return raw;
}

void Engine::DestroySubtree(GameObject* object) {
  if (object->IsDestroyed()) return;
  for (GameObject* child : object->Children()) DestroySubtree(child);
  for (const auto& c : object->components_) {
    if (c->IsDestroyed()) continue;
    DisableComponent(c.get());
    scheduler_.StopAllOf(c.get());
    Guard(c.get(), "OnDestroy", [&] { c->OnDestroy(); });
    // Life ends after the hook, so OnDestroy still sees its own component as alive. From here on
    // IsDestroyed() keeps a second destroy from running the hooks again.
    c->life_.Expire();
  }
  object->activeInHierarchy_ = false;
  object->life_.Expire();
}

void Engine::Destroy(GameObject* object) {
  if (!object || object->IsDestroyed()) return;
  // Disable top-down first, as a deactivation would, then destroy bottom-up.
  if (object->activeInHierarchy_) {
    object->activeSelf_ = false;
    object->PropagateActive(false);
  }
  DestroySubtree(object);
  // Ownership moves to the graveyard instead of ending here, because the call may come from a hook
  // of this very object, which has yet to return.
  if (GameObject* parent = object->parent_) {
    if (auto owned = parent->DetachChild(object)) graveyard_.push_back(std::move(owned));
  } else {
    for (auto it = roots_.begin(); it != roots_.end(); ++it) {
      if (it->get() == object) {
        graveyard_.push_back(std::move(*it));
        roots_.erase(it);
        break;
      }
    }
  }
  // Outside a step the memory is freed at once, so the caller's pointer is dangling when Destroy
  // returns.
  if (stepDepth_ == 0) EndOfStep();
}

void Engine::Destroy(Component* component) {
  if (!component || component->IsDestroyed()) return;
  DisableComponent(component);
  scheduler_.StopAllOf(component);
  Guard(component, "OnDestroy", [&] { component->OnDestroy(); });
  component->life_.Expire();
  GameObject* object = component->object_;
  auto& list = object->components_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == component) {
      componentGraveyard_.push_back(std::move(*it));
      list.erase(it);
      break;
    }
  }
  if (stepDepth_ == 0) EndOfStep();
}

// Marks the root above the object, since InstallScene tests the flag on roots only: keeping
// Root/A/B keeps all of Root.
void Engine::KeepAcrossLoads(GameObject* object) {
  if (!object) return;
  while (object->parent_) object = object->parent_;
  object->keptAcrossLoads_ = true;
}

// Returns a copy, so callers can destroy roots while looping although Destroy erases from roots_.
std::vector<GameObject*> Engine::Roots() const {
  std::vector<GameObject*> out;
  for (const auto& r : roots_) out.push_back(r.get());
  return out;
}

namespace {
void CollectTagged(GameObject* node, std::string_view tag, std::vector<GameObject*>& out,
                   bool first) {
  // With `first` set, one match makes the remaining recursion return here, so the result is the
  // earliest in depth-first order, parents before children.
  if (first && !out.empty()) return;
  if (node->IsDestroyed()) return;
  if (node->Tag() == tag) out.push_back(node);
  for (size_t i = 0; i < node->ChildCount(); ++i) CollectTagged(node->Child(i), tag, out, first);
}
}  // namespace

GameObject* Engine::FindWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& r : roots_) {
    CollectTagged(r.get(), tag, out, true);
    if (!out.empty()) return out.front();
  }
  return nullptr;
}

std::vector<GameObject*> Engine::FindAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& r : roots_) CollectTagged(r.get(), tag, out, false);
  return out;
}

GameObject* Engine::FindByPath(std::string_view path) const {
  // For "UI/Panel/Close" the head is "UI" and FindDescendant gets "Panel/Close". Without a slash
  // the head is the whole path. Roots may share a name, so a root lacking the rest does not end
  // the search.
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (const auto& r : roots_) {
    if (r->Name() != head || r->IsDestroyed()) continue;
    if (slash == std::string_view::npos) return r.get();
    if (GameObject* found = r->FindDescendant(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// --- lifecycle -------------------------------------------------------------------------------

void Engine::EnterStep() {
  // Only the outermost entry tells the systems: a hook run inside Step takes the depth from 1 to 2
  // and back without a second StepBegins.
  if (stepDepth_++ > 0) return;
  for (EngineSystem* system : systemOrder_) system->StepBegins();
}

void Engine::LeaveStep() {
  // StepEnds runs while the depth is still 1, so a destroy or load requested there is deferred
  // too.
  if (stepDepth_ == 1) {
    for (EngineSystem* system : systemOrder_) system->StepEnds();
  }
  --stepDepth_;
}

void Engine::AwakeComponent(Component* c) {
  if (c->awoken_ || c->IsDestroyed()) return;
  // Set before the hook, so a call that comes back here during Awake cannot run it twice.
  c->awoken_ = true;
  EnterStep();
  Guard(c, "Awake", [&] { c->Awake(); });
  LeaveStep();
}

void Engine::EnableComponent(Component* c) {
  if (c->enabled_ || !c->awoken_ || c->IsDestroyed()) return;
  c->enabled_ = true;
  c->updateIndex_ = static_cast<int>(updateList_.size());
  updateList_.push_back(c);
  // Going off and on again before the first Start queues the component twice; RunStarts skips the
  // second entry through started_.
  if (!c->started_) pendingStart_.emplace_back(c);
  EnterStep();
  Guard(c, "OnEnable", [&] { c->OnEnable(); });
  LeaveStep();
}

void Engine::DisableComponent(Component* c) {
  if (!c->enabled_) return;
  c->enabled_ = false;
  if (c->updateIndex_ >= 0) {
    // The slot is blanked, not erased, because RunUpdates may be walking the list. If B's Update
    // disables A in [A, B, C], the list becomes [null, B, C] and C keeps index 2, so it is neither
    // skipped nor run twice.
    updateList_[static_cast<size_t>(c->updateIndex_)] = nullptr;
    c->updateIndex_ = -1;
    updateListDirty_ = true;
  }
  scheduler_.StopAllOf(c);
  EnterStep();
  Guard(c, "OnDisable", [&] { c->OnDisable(); });
  LeaveStep();
}

void Engine::RunStarts() {
  if (pendingStart_.empty()) return;
  std::vector<Link<Component>> batch;
  // The swap gives components enabled by these Start hooks a fresh list, so they start next frame.
  // Links are used because one Start may destroy a component later in the batch.
  batch.swap(pendingStart_);
  for (const Link<Component>& link : batch) {
    Component* c = link.Get();
    // A component disabled before its turn is dropped here; EnableComponent queues it again.
    if (!c || c->started_ || !c->enabled_) continue;
    c->started_ = true;
    Guard(c, "Start", [&] { c->Start(); });
  }
}

void Engine::RunUpdates() {
  // The count is fixed first, so components appended during the updates wait for a later frame.
  // Indexing also survives the vector reallocating as it grows.
  const size_t n = updateList_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = updateList_[i];
    if (!c || !c->enabled_ || !c->started_) continue;
    Guard(c, "Update", [&] { c->Update(); });
  }
}

void Engine::CompactUpdateList() {
  if (!updateListDirty_) return;
  // Runs only from EndOfStep at depth zero, when no update loop holds an index. The indices must
  // then be renumbered, as DisableComponent blanks whatever slot updateIndex_ names.
  std::erase(updateList_, nullptr);
  for (size_t i = 0; i < updateList_.size(); ++i)
    updateList_[i]->updateIndex_ = static_cast<int>(i);
  updateListDirty_ = false;
}

// --- frame loop ------------------------------------------------------------------------------

void Engine::Step(double deltaTime) {
  EnterStep();
  deltaTime_ = deltaTime;
  time_ += deltaTime;
  ++frame_;
  // The clock is set before any hook runs, since a hook can start a routine whose first steps run
  // immediately.
  scheduler_.SetClock(time_, frame_);
  // The exchange uses up the press in this frame whether or not anyone wants it. Systems are asked
  // only if there was one, and components see backDown_ only when no system took it.
  backDown_ = std::exchange(backPending_, false) && !OfferBackKeyToSystems();

  RunStarts();
  RunUpdates();
  scheduler_.Tick();
  for (EngineSystem* system : systemOrder_) system->Tick(deltaTime);
  ProcessAsyncLoads();

  backDown_ = false;
  LeaveStep();
  EndOfStep();
}

bool Engine::OfferBackKeyToSystems() {
  for (EngineSystem* system : systemOrder_) {
    if (system->TakeBackKey()) return true;
  }
  return false;
}

void Engine::Advance(double seconds, double fixedStep) {
  // A partial step counts as a whole one: 0.25 s at 0.1 s gives 2.5, so 3 frames. The 1e-9 absorbs
  // rounding in the division, so 3.0000000000000004 gives 3 frames, not 4.
  long frames = std::lround(std::ceil(seconds / fixedStep - 1e-9));
  for (long i = 0; i < frames; ++i) Step(fixedStep);
}

void Engine::EndOfStep() {
  if (stepDepth_ > 0) return;
  if (pendingLoad_) {
    int index = *pendingLoad_;
    // Cleared before loading, because InstallScene ends in a nested EndOfStep that would otherwise
    // repeat the load. A load requested by the new scene's hooks sets it afresh and is carried out
    // there.
    pendingLoad_.reset();
    PerformLoad(index);
  }
  CompactUpdateList();
  graveyard_.clear();
  componentGraveyard_.clear();
}

TapResult Engine::Tap(Vec2 canvasPoint) {
  ESCAPE_CHECK(tapRouter_,
               "Engine::Tap with no tap router: call engine::ConnectSceneLayers(engine) after "
               "building the engine");
  if (!tapRouter_) {
    TapResult none;
    none.reason = "no tap router";
    return none;
  }
  EnterStep();
  TapResult result = tapRouter_->Deliver(*this, canvasPoint);
  LeaveStep();
  EndOfStep();
  return result;
}

int Engine::RandomRange(int minInclusive, int maxExclusive) {
  // An empty or reversed range returns the minimum without drawing from rng_. The distribution
  // includes both its bounds, hence the minus one: (0, 3) gives 0, 1 or 2.
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
  return dist(rng_);
}

// --- scenes ----------------------------------------------------------------------------------

int Engine::BuildIndexOf(std::string_view name) const {
  for (size_t i = 0; i < buildList_.size(); ++i) {
    if (buildList_[i] == name) return static_cast<int>(i);
  }
  return -1;
}

bool Engine::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
    Log::Error("No scene with build index " + std::to_string(buildIndex));
    return false;
  }
  if (stepDepth_ > 0) {
    // Inside a step, true means only that the load is queued. There is one slot, so a later
    // request in the same step replaces this one.
    pendingLoad_ = buildIndex;
    return true;
  }
  PerformLoad(buildIndex);
  return lastLoadErrors_.empty();
}

bool Engine::LoadScene(std::string_view name) {
  int index = BuildIndexOf(name);
  if (index < 0) {
    Log::Error("No scene named '" + std::string(name) + "' in the build list");
    return false;
  }
  return LoadScene(index);
}

std::shared_ptr<SceneLoadOperation> Engine::LoadSceneAsync(int buildIndex) {
  auto op = std::make_shared<SceneLoadOperation>();
  op->buildIndex = buildIndex;
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
    Log::Error("No scene with build index " + std::to_string(buildIndex));
    // This operation is never queued, so it is finished here; a caller waiting for it to be done
    // would otherwise wait forever.
    op->done_ = true;
    return op;
  }
  asyncLoads_.push_back(op);
  return op;
}

void Engine::ProcessAsyncLoads() {
  if (asyncLoads_.empty()) return;
  // One frame of visible progress, then the load at the end of the next frame's step.
  auto op = asyncLoads_.front();
  // Only the front operation advances, two frames each, so two queued together take four frames.
  if (op->framesWaited++ == 0) {
    op->progress_ = 0.5f;
    return;
  }
  asyncLoads_.erase(asyncLoads_.begin());
  pendingLoad_ = op->buildIndex;
  op->progress_ = 1.0f;
  op->done_ = true;
  op->succeeded_ = true;
}

void Engine::PerformLoad(int buildIndex) {
  const std::string& name = buildList_.at(static_cast<size_t>(buildIndex));
  ESCAPE_CHECK(sceneSource_,
               "scene load with no scene source: call engine::ConnectSceneLayers(engine) after "
               "building the engine");
  SceneLoadResult result;
  if (sceneSource_) {
    result = sceneSource_->Build(name);
  } else {
    result.errors.push_back("no scene source to build '" + name + "' from");
  }
  lastLoadErrors_ = result.errors;
  // The scene is built in full before the current one is touched, so a refused scene leaves the
  // running one in place.
  if (!result.errors.empty()) {
    Log::Error("Scene '" + name + "' refused with " + std::to_string(result.errors.size()) +
               " error(s)");
    for (const std::string& e : result.errors) Log::Error(e);
    return;
  }
  InstallScene(name, buildIndex, std::move(result.roots));
}

void Engine::InstallScene(std::string name, int buildIndex,
                          std::vector<std::unique_ptr<GameObject>> roots) {
  // The whole swap counts as one step, so destroys and loads requested by its hooks wait until the
  // new scene is awake and enabled.
  EnterStep();
  // Unload: everything not kept goes, with its hooks.
  for (GameObject* root : Roots()) {
    if (!root->keptAcrossLoads_) Destroy(root);
  }
  sceneName_ = std::move(name);
  sceneIndex_ = buildIndex;

  // Adopt the new tree, then run the lifecycle in passes over it.
  std::vector<GameObject*> newRoots;
  for (auto& root : roots) {
    newRoots.push_back(root.get());
    roots_.push_back(std::move(root));
    newRoots.back()->Adopt(this, true);
  }
  // What was kept (the fade cover, ad overlays) stays drawn above the scene that arrives.
  std::stable_partition(roots_.begin(), roots_.end(),
                        [](const std::unique_ptr<GameObject>& r) { return !r->keptAcrossLoads_; });
  std::vector<Component*> order;
  std::function<void(GameObject*)> collect = [&](GameObject* node) {
    for (const auto& c : node->components_) order.push_back(c.get());
    for (const auto& child : node->children_) collect(child.get());
  };
  // Only the arriving roots are collected; kept objects have had their lifecycle and must not go
  // through it again.
  for (GameObject* root : newRoots) collect(root);
  // Stability keeps ties in scene order: A(0), B(-5), C(0) becomes B, A, C.
  std::stable_sort(order.begin(), order.end(), [](const Component* a, const Component* b) {
    return a->executionOrder_ < b->executionOrder_;
  });

  // Links, not pointers, because an Awake or OnEnable may destroy a component whose turn has not
  // come.
  std::vector<Link<Component>> links(order.begin(), order.end());
  for (const auto& link : links) {
    if (Component* c = link.Get()) AwakeComponent(c);
  }
  for (const auto& link : links) {
    Component* c = link.Get();
    // Activity is read after every Awake has run, so an object switched off by one of them gets no
    // OnEnable.
    if (c && c->object_->ActiveInHierarchy()) EnableComponent(c);
  }
  LeaveStep();
  EndOfStep();
}

}  // namespace engine
