// Components: behaviour attached to a scene object, with lifecycle hooks and routines.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/core/routine.h"

namespace engine {

class Engine;
class GameObject;

// Base of every component. The engine owns components (through their object) and calls the hooks
// in this order:
//   Awake      once, at creation. On a scene load every component of the scene is created first,
//              then Awake runs for all of them (inactive objects too), lowest ExecutionOrder
//              first, ties in scene order. A component added at run time is awoken at once.
//   OnEnable   each time the object becomes active in the hierarchy (after Awake at load).
//   Start      once, at the start of the first frame in which the object is active.
//   Update     every frame while the object is active.
//   OnDisable  each time the object stops being active; its routines are stopped first.
//   OnDestroy  once, when the component or its object is destroyed (after OnDisable).
// An exception escaping a hook is logged with the object and component named; the game goes on.
// A subclass hook calls its base hook first unless it has a reason not to.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject* gameObject() const { return object_; }
  Engine& engine() const;
  std::string_view TypeName() const { return typeName_; }
  int ExecutionOrder() const { return executionOrder_; }
  const LifeToken& Life() const { return life_; }
  bool IsDestroyed() const { return !life_.Alive(); }
  // Whether the object is active in the hierarchy and the component not destroyed.
  bool IsActive() const;
  // "Path/To/Object (Type)", for messages.
  std::string DebugName() const;

  // Starts a routine owned by this component; its first steps run before this returns. Refused
  // (logged, nothing runs) when the object is not active.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  template <class T>
  T* GetComponent() const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Engine;

  GameObject* object_ = nullptr;
  std::string_view typeName_ = "Component";
  int executionOrder_ = 0;
  LifeToken life_;
  bool awoken_ = false;
  bool enabled_ = false;  // OnEnable in effect
  bool started_ = false;
  int updateIndex_ = -1;  // place in the engine's list of enabled components
};

}  // namespace engine
