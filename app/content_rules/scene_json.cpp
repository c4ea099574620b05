// A scene file's objects with their templates expanded.
#include "app/content_rules/scene_json.h"

namespace escape::content_rules {
namespace {

using Json = nlohmann::json;

// Lays spec over base in place: keys that spec lacks keep the base's value, and keys with no
// special case below are replaced whole.
void Merge(Json& base, const Json& spec) {
  for (auto it = spec.begin(); it != spec.end(); ++it) {
    const std::string& key = it.key();
    if (key == "template") continue;
    if ((key == "components" || key == "children") && base.contains(key) && base[key].is_array() &&
        it.value().is_array()) {
      const char* by = key == "components" ? "type" : "name";
      for (const Json& item : it.value()) {
        bool merged = false;
        if (item.is_object() && item.contains(by)) {
          for (Json& existing : base[key]) {
            // The first entry with the same type or name takes the changes. An entry appended
            // earlier in this loop can match too, so two new components of one type end up as one.
            if (!existing.is_object() || existing.value(by, Json()) != item[by]) continue;
            if (key == "components") {
              // Component fields are replaced one by one without going deeper, whereas a child is
              // merged recursively.
              for (auto f = item.begin(); f != item.end(); ++f) existing[f.key()] = f.value();
            } else {
              Merge(existing, item);
            }
            merged = true;
            break;
          }
        }
        if (!merged) base[key].push_back(item);
      }
    } else if (key == "rect" && base.contains(key) && base[key].is_object()) {
      // A rect that sets a single key keeps the template's other keys.
      for (auto f = it.value().begin(); f != it.value().end(); ++f) base[key][f.key()] = f.value();
    } else {
      base[key] = it.value();
    }
  }
}

Json Expand(const Json& spec, const Json& templates, int depth = 0) {
  // The depth limit ends templates that name each other in a circle; past it, or for an unknown
  // name, the spec comes back unexpanded.
  if (!spec.is_object() || !spec.contains("template") || depth > 16) return spec;
  const std::string name = spec["template"].get<std::string>();
  if (!templates.contains(name)) return spec;
  // The template's own template is expanded first, so the nearest definition is laid on last and
  // wins.
  Json base = Expand(templates[name], templates, depth + 1);
  Merge(base, spec);
  return base;
}

bool HasRoom(const Json& spec) {
  if (!spec.contains("components")) return false;
  for (const Json& c : spec["components"])
    if (c.value("type", "") == "Room") return true;
  return false;
}

void Walk(const Json& raw, const Json& templates, const std::string& parent,
          const std::string& view, const std::function<void(const SpecNode&)>& visit) {
  const Json spec = Expand(raw, templates);
  const std::string path =
      (parent.empty() ? "" : parent + "/") + spec.value("name", std::string("GameObject"));
  const std::string here = HasRoom(spec) ? path : view;
  // spec is a local of this call, so a visitor must not keep the pointer after it returns.
  visit({path, &spec, here});
  if (spec.contains("children"))
    for (const Json& child : spec["children"]) Walk(child, templates, path, here, visit);
}

}  // namespace

void WalkSpecs(const Json& document, const std::function<void(const SpecNode&)>& visit) {
  const Json templates = document.value("templates", Json::object());
  for (const Json& object : document["objects"]) Walk(object, templates, "", "", visit);
}

}  // namespace escape::content_rules
