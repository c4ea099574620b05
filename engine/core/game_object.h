// Scene objects: a named node of the scene tree with a rect transform and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/rect_transform.h"

namespace engine {

class Engine;

// An object owns its children and its components; the engine owns the roots. Everybody else
// holds Link<GameObject> or a raw pointer valid for the current call only.
class GameObject {
 public:
  explicit GameObject(std::string name) : name_(std::move(name)) {}
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  bool ActiveSelf() const { return activeSelf_; }
  // Active itself and all its parents. Kept up to date by SetActive.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Activating runs OnEnable of every component of the subtree that becomes active, top-down;
  // deactivating stops their routines and runs OnDisable.
  void SetActive(bool active);

  GameObject* Parent() const { return parent_; }
  size_t ChildCount() const { return children_.size(); }
  GameObject* Child(size_t i) const { return children_[i].get(); }
  std::vector<GameObject*> Children() const;
  GameObject* FindChild(std::string_view name) const;
  // A path of child names below this object, separated by '/'.
  GameObject* FindDescendant(std::string_view path) const;
  // Names from the scene root joined by '/'.
  std::string Path() const;

  RectTransform& Rect() { return rect_; }
  const RectTransform& Rect() const { return rect_; }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = As<T>(c.get()); t && !c->IsDestroyed()) return t;
    }
    return nullptr;
  }
  Component* GetComponentByTypeName(std::string_view typeName) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
      if (auto* t = As<T>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
    }
    for (const auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
  }

  // Adds a component at run time: Awake runs at once, OnEnable too when the object is active.
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    AddComponent(std::move(c), T::kTypeName, ExecutionOrderOf<T>());
    return raw;
  }
  Component* AddComponent(std::unique_ptr<Component> component, std::string_view typeName,
                          int executionOrder);

  Engine* engine() const { return engine_; }
  const LifeToken& Life() const { return life_; }
  bool IsDestroyed() const { return !life_.Alive(); }

  template <class T>
  static constexpr int ExecutionOrderOf() {
    if constexpr (requires { T::kExecutionOrder; }) {
      return T::kExecutionOrder;
    } else {
      return 0;
    }
  }

 private:
  // A final type is found by comparing type_infos: hit testing and the UI walk ask every node
  // for its Image and CanvasGroup, and a dynamic_cast searches the class hierarchy each time.
  template <class T>
  static T* As(Component* c) {
    if constexpr (std::is_final_v<T>) {
      return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
    } else {
      return dynamic_cast<T*>(c);
    }
  }
  friend class Engine;
  friend class SceneBuilder;

  // Building a tree before it joins an engine: no hooks run.
  GameObject* AttachChild(std::unique_ptr<GameObject> child);
  Component* AttachComponent(std::unique_ptr<Component> component, std::string_view typeName,
                             int executionOrder);
  std::unique_ptr<GameObject> DetachChild(GameObject* child);
  void Adopt(Engine* engine, bool parentActive);
  void PropagateActive(bool parentActive);

  std::string name_;
  std::string tag_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool keptAcrossLoads_ = false;
  GameObject* parent_ = nullptr;
  Engine* engine_ = nullptr;
  RectTransform rect_;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  LifeToken life_;
};

template <class T>
T* Component::GetComponent() const {
  return object_ ? object_->GetComponent<T>() : nullptr;
}

}  // namespace engine
