// A scene file's objects with their templates expanded, walked with paths and enclosing views.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace escape::content_rules {

struct SpecNode {
  std::string path;            // "Game/Screen/Play/Views/01/Clock"
  const nlohmann::json* spec;  // the expanded object
  std::string view;            // path of the nearest object (itself included) with a Room
};

// Expands templates as the scene loader does (the instance's keys over the template's, its
// components merged by type and children by name) and visits every object, parents first.
// The document must have loaded without errors.
void WalkSpecs(const nlohmann::json& document, const std::function<void(const SpecNode&)>& visit);

}  // namespace escape::content_rules
