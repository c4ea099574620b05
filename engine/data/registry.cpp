// The component registry.
#include "engine/data/registry.h"

#include <stdexcept>

namespace engine {

// Stores component types by name in an ordered map that refuses a second entry for a name; lookups
// return pointers into it, which later additions leave valid.
void ComponentRegistry::AddType(ComponentType type) {
  // Copied first because type is moved from below, while the error text still needs the name.
  std::string name = type.name;
  if (!types_.emplace(name, std::move(type)).second) {
    throw std::logic_error("component type registered twice: " + name);
  }
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> out;
  for (const auto& [name, type] : types_) out.push_back(name);
  return out;
}

std::unique_ptr<Component> ComponentRegistry::Create(const ComponentType& type) const {
  return type.create();
}

}  // namespace engine
