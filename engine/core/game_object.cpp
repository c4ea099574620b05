// Scene objects: tree structure, activation and components.
#include "engine/core/game_object.h"

#include "engine/core/engine.h"

namespace engine {

// Maintains the scene tree and the cached activeInHierarchy_ flag that follows from it. A tree is
// first put together with AttachChild and AttachComponent, which run no hooks; Adopt then gives
// every node its engine and works out the cached flags. Once an engine is set, SetActive and
// AddComponent call into it so that component hooks run. Destroyed entries may still sit in the
// lists, so FindChild and GetComponentByTypeName pass over them.
GameObject::~GameObject() = default;

std::vector<GameObject*> GameObject::Children() const {
  std::vector<GameObject*> out;
  out.reserve(children_.size());
  for (const auto& c : children_) out.push_back(c.get());
  return out;
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->name_ == name && !c->IsDestroyed()) return c.get();
  }
  return nullptr;
}

GameObject* GameObject::FindDescendant(std::string_view path) const {
  const GameObject* node = this;
  // An empty path gives this object itself. Empty parts and "." are skipped, so "a//b" finds the
  // same node as "a/b"; ".." above a root makes node null and ends the walk.
  while (!path.empty() && node) {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (head.empty() || head == ".") continue;
    node = head == ".." ? node->parent_ : node->FindChild(head);
  }
  return const_cast<GameObject*>(node);
}

std::string GameObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

Component* GameObject::GetComponentByTypeName(std::string_view typeName) const {
  for (const auto& c : components_) {
    if (c->typeName_ == typeName && !c->IsDestroyed()) return c.get();
  }
  return nullptr;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || IsDestroyed()) return;
  activeSelf_ = active;
  // Without an engine only the wish is recorded; Adopt reads activeSelf_ later.
  if (!engine_) return;
  PropagateActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::PropagateActive(bool parentActive) {
  bool now = parentActive && activeSelf_ && !IsDestroyed();
  // An unchanged result ends the walk here: a child switched off by itself stays inactive when its
  // parent comes on, and so does everything below it.
  if (now == activeInHierarchy_) return;
  // Set before the hooks run, so they read the new state and a nested SetActive compares against
  // it.
  activeInHierarchy_ = now;
  // A hook may change this object's state again; stop as soon as the walk no longer applies.
  for (size_t i = 0; i < components_.size(); ++i) {
    if (activeInHierarchy_ != now) return;
    Component* c = components_[i].get();
    if (now) {
      engine_->EnableComponent(c);
    } else {
      engine_->DisableComponent(c);
    }
  }
  // Children() returns a copy of the pointers, so a hook that adds or detaches children does not
  // upset this loop.
  for (GameObject* child : Children()) {
    if (activeInHierarchy_ != now) return;
    if (!child->IsDestroyed() && child->parent_ == this) child->PropagateActive(activeInHierarchy_);
  }
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component, std::string_view typeName,
                                    int executionOrder) {
  Component* c = AttachComponent(std::move(component), typeName, executionOrder);
  if (engine_) {
    engine_->AwakeComponent(c);
    // Awake may have deactivated the object or destroyed the component, so both are checked only
    // now.
    if (activeInHierarchy_ && !c->IsDestroyed()) engine_->EnableComponent(c);
  }
  return c;
}

GameObject* GameObject::AttachChild(std::unique_ptr<GameObject> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
  return children_.back().get();
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component,
                                       std::string_view typeName, int executionOrder) {
  component->object_ = this;
  component->typeName_ = typeName;
  component->executionOrder_ = executionOrder;
  components_.push_back(std::move(component));
  return components_.back().get();
}

// Hands ownership to the caller, or null when `child` is not a direct child; dropping the result
// frees the subtree.
std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if (it->get() == child) {
      std::unique_ptr<GameObject> owned = std::move(*it);
      children_.erase(it);
      owned->parent_ = nullptr;
      return owned;
    }
  }
  return nullptr;
}

void GameObject::Adopt(Engine* engine, bool parentActive) {
  engine_ = engine;
  activeInHierarchy_ = parentActive && activeSelf_;
  for (const auto& c : children_) c->Adopt(engine, activeInHierarchy_);
}

}  // namespace engine
