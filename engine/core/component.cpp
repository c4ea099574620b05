// Components: identity, routines.
#include "engine/core/component.h"

#include "engine/core/check.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

// Resolves the engine through the object that holds the component, so nothing here works on a
// detached one. Routines are passed to the engine's scheduler with this component as owner, which
// is how StopAllRoutines finds them again. Starting demands an active component, while stopping is
// accepted in any state.
Engine& Component::engine() const {
  Engine* e = object_ ? object_->engine() : nullptr;
  ESCAPE_CHECK(e,
               "Component::engine() before the component's scene is built: add the component "
               "to an object of a loaded scene (Engine::LoadScene, InstallScene or CreateObject) "
               "before it reaches the engine");
  if (!e) throw std::logic_error("component " + std::string(typeName_) + " is not in an engine");
  return *e;
}

bool Component::IsActive() const {
  return !IsDestroyed() && object_ && object_->ActiveInHierarchy();
}

std::string Component::DebugName() const {
  return (object_ ? object_->Path() : std::string("(detached)")) + " (" + std::string(typeName_) +
         ")";
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!IsActive()) {
    Log::Error("Cannot start a routine on inactive " + DebugName());
    return {};
  }
  return engine().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) {
  // With no engine nothing can be running, so this returns quietly where engine() would abort or
  // throw.
  if (object_ && object_->engine()) engine().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
  if (object_ && object_->engine()) engine().Routines().StopAllOf(this);
}

}  // namespace engine
