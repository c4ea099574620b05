// The component registry: type names to factories, field readers and tap handlers.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/data/fields.h"

namespace engine {

struct ComponentType {
  std::string name;
  int executionOrder = 0;
  std::function<std::unique_ptr<Component>()> create;
  // Reads every configured field of a component of this type; errors go to the context.
  std::function<void(Component&, const Json&, LoadContext&, const std::string& where)> read;
  // Whether a component is of this type or derives from it.
  std::function<bool(const Component*)> isInstance;
  std::vector<std::string> fieldNames;
  std::map<std::string, std::function<void(Component*)>, std::less<>> taps;
};

// Registration is explicit, one function per folder (RegisterUiComponents(registry), ...):
// self-registering statics are dropped by the linker from static libraries.
class ComponentRegistry {
 public:
  template <class T>
  void Add() {
    ComponentType type;
    type.name = std::string(T::kTypeName);
    type.executionOrder = GameObject::ExecutionOrderOf<T>();
    type.create = [] { return std::make_unique<T>(); };
    type.read = [](Component& c, const Json& j, LoadContext& ctx, const std::string& where) {
      FieldsOf<T>().Read(static_cast<T&>(c), j, ctx, where, {"type"});
    };
    type.isInstance = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
    for (const auto& e : FieldsOf<T>().Entries()) type.fieldNames.push_back(e.name);
    for (const auto& tap : FieldsOf<T>().Taps()) type.taps[tap.name] = tap.invoke;
    AddType(std::move(type));
  }

  // Throws std::logic_error when the name is taken: two classes must not share a scene name.
  void AddType(ComponentType type);
  const ComponentType* Find(std::string_view name) const;
  std::vector<std::string> Names() const;

  // Builds a component by type name, with its type name and execution order set, not attached.
  std::unique_ptr<Component> Create(const ComponentType& type) const;

 private:
  std::map<std::string, ComponentType, std::less<>> types_;
};

}  // namespace engine
