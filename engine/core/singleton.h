// Singletons: one registered live instance per class, for scene components and plain objects.
#pragma once

#include <memory>
#include <string>

#include "engine/core/check.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"

namespace engine {

// A scene component with one registered live instance per class T (T derives from
// SingletonComponent<T>). A registered component whose object was destroyed counts as unset.
//
// Registration happens in Awake: a second copy (a fader in a scene loaded again) destroys its
// own object and stops; otherwise it registers and, when dontDestroyObject is true, keeps its
// object across scene loads. A subclass that belongs to one scene sets dontDestroyObject to
// false in its own Awake before calling this one.
template <class T>
class SingletonComponent : public Component {
 public:
  bool dontDestroyObject = true;

  // The registered instance; else an active one found in the loaded scenes (registered now);
  // else a new object named after T carrying a new T. Never fails while an engine exists.
  static T* Instance() {
    if (T* live = Registered().Get()) return live;
    Engine* engine = Engine::Current();
    ESCAPE_CHECK(engine,
                 "SingletonComponent::Instance() with no engine: build an engine::Engine "
                 "before any game code asks for a singleton");
    if (!engine) throw std::logic_error(std::string(T::kTypeName) + "::Instance() with no engine");
    if (T* found = engine->FindComponent<T>(false)) {
      Registered().Set(found);
      return found;
    }
    GameObject* object = engine->CreateObject(std::string(T::kTypeName));
    T* created = object->AddComponent<T>();  // its Awake registers it
    if (!Registered()) Registered().Set(created);
    return Registered().Get();
  }

  // Whether a live instance is registered; never finds or creates one.
  static bool Exists() { return static_cast<bool>(Registered()); }

 protected:
  void Awake() override {
    T* live = Registered().Get();
    if (live && live != static_cast<T*>(this)) {
      engine().Destroy(gameObject());
      return;
    }
    Registered().Set(static_cast<T*>(this));
    if (dontDestroyObject) engine().KeepAcrossLoads(gameObject());
  }

  // True when this component lost the registration race and is going away.
  bool IsDuplicate() const { return Registered().Get() != static_cast<const T*>(this); }

 private:
  static Link<T>& Registered() {
    static Link<T> registered;
    return registered;
  }
};

// The same idea for plain classes: one T, created on first use with its parameterless
// constructor (which may be private if T befriends Singleton<T>).
template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (!Slot()) Slot().reset(new T());  // NOLINT: T's constructor may be private to make_unique
    return *Slot();
  }
  static bool Exists() { return Slot() != nullptr; }

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> instance;
    return instance;
  }
};

}  // namespace engine
