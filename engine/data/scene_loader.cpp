// Scene files: parse, expand templates, build objects, resolve references.
#include "engine/data/scene_loader.h"

#include <fstream>
#include <sstream>

#include "engine/core/device_profile.h"
#include "engine/data/build_list.h"
#include "engine/data/fields.h"
#include "engine/data/registry.h"
#include "engine/data/sprite_catalog.h"

namespace engine {

// Turns scene text into trees of objects that belong to no running scene. LoadSceneFile reads the
// bytes and hands them to LoadSceneText, which parses them and lets a SceneBuilder build each root
// and, recursively, its children. Component readers get the shared LoadContext, which collects
// errors and the references still to be resolved. Those are resolved in a second pass, because a
// path may point at an object built later. Problems are gathered rather than stopping at the
// first, and a single one empties the result.
std::string JsonKindName(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "a whole number";
    case Json::value_t::number_float:
      return "a number";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::array:
      return "a list";
    case Json::value_t::object:
      return "an object";
    default:
      return "something else";
  }
}

// Takes "#rrggbb", "#rrggbbaa" or a list of three or four numbers from 0 to 1; alpha is opaque
// when left out. `out` is written only on success, so a caller's default survives a false return.
bool ParseColor(const Json& j, Color& out) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    unsigned v[4] = {0, 0, 0, 255};
    // Each turn reads the two digits at 1 + 2i. With 7 characters i runs 0 to 2 and v[3] keeps its
    // 255; with 9 it runs to 3 and alpha is read as well. "#ff8000" gives 255, 128, 0, 255, so
    // about (1, 0.5, 0, 1).
    for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
      unsigned byte = 0;
      for (size_t k = 1 + i * 2; k < 3 + i * 2; ++k) {
        char ch = s[k];
        int d = ch >= '0' && ch <= '9'   ? ch - '0'
                : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                         : -1;
        if (d < 0) return false;
        byte = byte * 16 + static_cast<unsigned>(d);
      }
      v[i] = byte;
    }
    out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
    return true;
  }
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) return false;
      c[i] = j[i].get<float>();
      // Written as a negated range test so that a NaN, which fails every comparison, is refused
      // too.
      if (!(c[i] >= 0 && c[i] <= 1)) return false;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
  }
  return false;
}

// Gives null when nothing matches, and also for a relative path without a `from`. Relative paths
// go whole to FindDescendant; others start with the name of a root.
GameObject* ResolvePath(const std::vector<GameObject*>& roots, GameObject* from,
                        const std::string& path) {
  if (path.empty()) return nullptr;
  if (path == "." || path.rfind("./", 0) == 0 || path.rfind("..", 0) == 0) {
    return from ? from->FindDescendant(path) : nullptr;
  }
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  // Roots may share a name: a miss below one root moves on to the next, while a bare name takes
  // the first match. "Game/Views/01" looks for "Views/01" below each root called "Game".
  for (GameObject* root : roots) {
    if (root->Name() != head) continue;
    if (slash == std::string::npos) return root;
    if (GameObject* found = root->FindDescendant(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// Returns an empty string on success and otherwise the problem as text; `out` is changed only on
// success. `target` must not be null.
std::string BindTap(GameObject* target, const std::string& call, TapBinding& out,
                    const ComponentRegistry& registry) {
  // The last dot splits, so a type name may itself hold dots: "A.B.Run" means method "Run" of type
  // "A.B".
  size_t dot = call.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == call.size()) {
    return "tap binding '" + call + "' is not of the form Type.Method";
  }
  std::string typeName = call.substr(0, dot);
  std::string method = call.substr(dot + 1);
  const ComponentType* wanted = registry.Find(typeName);
  if (!wanted) return "unknown component type '" + typeName + "' in tap binding";
  for (const auto& c : target->Components()) {
    // The written type may be a base of the component's own type, so the handler is looked up in
    // the table of the actual type. The first instance that has a registered type decides: if it
    // lacks the method, later components are not tried.
    if (!wanted->isInstance(c.get())) continue;
    const ComponentType* actual = registry.Find(c->TypeName());
    if (!actual) continue;
    auto tap = actual->taps.find(method);
    if (tap == actual->taps.end())
      return "type " + typeName + " has no tap handler '" + method + "'";
    out.target.Set(c.get());
    out.invoke = tap->second;
    out.description = target->Path() + " (" + std::string(c->TypeName()) + ")." + method;
    return {};
  }
  return "object '" + target->Path() + "' has no component " + typeName;
}

// Without a catalog every name counts as known, which is the case for scenes loaded through
// SceneFileSource::Build.
bool SpriteKnown(const SpriteCatalog* catalog, const std::string& name) {
  return !catalog || catalog->Has(name);
}

namespace {
// Roots have depth 0, so depth 64 still loads and 65 is refused. This also ends a template whose
// child uses that same template: Expand counts from 0 again for each object, so its own limit
// would not catch it.
constexpr int kMaxDepth = 64;
}  // namespace

// Builds objects in passes: expand and create with fields set, then resolve references.
class SceneBuilder {
 public:
  // Both are kept by reference and must outlive the builder.
  SceneBuilder(LoadContext& ctx, const Json& templates) : ctx_(ctx), templates_(templates) {}

  // Null means there was nothing to build or the nesting was too deep. Other problems are reported
  // and still yield an object, so its components and children get checked in the same run. The
  // caller takes ownership and attaches the result.
  std::unique_ptr<GameObject> Build(const Json& spec, GameObject* parent, const std::string& where,
                                    int depth);

  // With `childrenLeft`, the object's own children are left out of the result when the template
  // has none to merge them into (true then): the caller reads them where they lie, so a large
  // subtree under a templated object is not copied at every level.
  static Json Expand(const Json& spec, const Json& templates, LoadContext& ctx,
                     const std::string& where, int depth, bool* childrenLeft = nullptr);

 private:
  void ReadRect(GameObject& object, const Json& rect, const std::string& where);

  LoadContext& ctx_;
  const Json& templates_;
};

namespace {

// Applies `over` onto `base` in place; without `withChildren` its "children" are left out.
void MergeObject(Json& base, const Json& over, bool withChildren = true) {
  for (auto it = over.begin(); it != over.end(); ++it) {
    const std::string& key = it.key();
    if (!withChildren && key == "children") continue;
    if (key == "components" && base.contains(key) && base[key].is_array() &&
        it.value().is_array()) {
      for (const Json& comp : it.value()) {
        bool merged = false;
        if (comp.is_object() && comp.contains("type")) {
          for (Json& existing : base[key]) {
            // The default is null, so an entry without "type" never equals a type name. The first
            // match takes the fields one by one: {"type": "Image", "sprite": "x"} changes the
            // sprite and leaves the template's other Image fields, but a list or object value is
            // replaced whole.
            if (existing.is_object() && existing.value("type", Json()) == comp["type"]) {
              for (auto f = comp.begin(); f != comp.end(); ++f) existing[f.key()] = f.value();
              merged = true;
              break;
            }
          }
        }
        if (!merged) base[key].push_back(comp);
      }
    } else if (key == "children" && base.contains(key) && base[key].is_array() &&
               it.value().is_array()) {
      for (const Json& child : it.value()) {
        bool merged = false;
        if (child.is_object() && child.contains("name")) {
          for (Json& existing : base[key]) {
            if (existing.is_object() && existing.value("name", Json()) == child["name"]) {
              // The same rules apply further down. `existing` may still have its own "template"
              // key; it stays, and Build expands it later with these merged keys on top.
              MergeObject(existing, child);
              merged = true;
              break;
            }
          }
        }
        if (!merged) base[key].push_back(child);
      }
    } else if (key == "rect" && base.contains(key) && base[key].is_object() &&
               it.value().is_object()) {
      // Merged per field: overriding just "pos" keeps the template's "size".
      for (auto f = it.value().begin(); f != it.value().end(); ++f) base[key][f.key()] = f.value();
    } else if (key != "template") {
      // "template" is not carried over, because `base` already holds what it named and Build would
      // report the leftover key as unknown.
      base[key] = it.value();
    }
  }
}

}  // namespace

Json SceneBuilder::Expand(const Json& spec, const Json& templates, LoadContext& ctx,
                          const std::string& where, int depth, bool* childrenLeft) {
  if (!spec.is_object() || !spec.contains("template")) return spec;
  const Json& name = spec["template"];
  if (!name.is_string()) {
    ctx.Error(where + ".template", "expected a template name");
    return Json();
  }
  // Counts the chain of templates built on templates, not the nesting of objects. One that names
  // itself arrives here at depth 17 and stops.
  if (depth > 16) {
    ctx.Error(where + ".template", "templates nest too deep (a template that uses itself?)");
    return Json();
  }
  if (!templates.is_object() || !templates.contains(name.get<std::string>())) {
    ctx.Error(where + ".template", "unknown template '" + name.get<std::string>() + "'");
    return Json();
  }
  // The template's own template is resolved first, so the keys closest to the object win.
  // `childrenLeft` is not passed on: children from inner templates must be in `base` for the
  // merge.
  Json base = Expand(templates[name.get<std::string>()], templates, ctx, where, depth + 1);
  if (!base.is_object()) return Json();
  bool leave = childrenLeft && !base.contains("children");
  MergeObject(base, spec, !leave);
  if (childrenLeft) *childrenLeft = leave;
  return base;
}

// Writes straight into the object's rect, so fields not given keep their values. An unknown key is
// an error, so a misspelt one fails the load.
void SceneBuilder::ReadRect(GameObject& object, const Json& rect, const std::string& where) {
  if (!rect.is_object()) {
    ctx_.Error(where + ".rect", "expected an object");
    return;
  }
  RectTransform& r = object.Rect();
  for (auto it = rect.begin(); it != rect.end(); ++it) {
    std::string w = where + ".rect." + it.key();
    if (it.key() == "pos") {
      ReadValue(it.value(), r.position, ctx_, w);
    } else if (it.key() == "size") {
      ReadValue(it.value(), r.size, ctx_, w);
    } else if (it.key() == "scale") {
      ReadValue(it.value(), r.scale, ctx_, w);
    } else if (it.key() == "rotation") {
      ReadValue(it.value(), r.rotation, ctx_, w);
    } else {
      ctx_.Error(w, "unknown field (fields: pos, size, scale, rotation)");
    }
  }
}

std::unique_ptr<GameObject> SceneBuilder::Build(const Json& raw, GameObject* parent,
                                                const std::string& parentPath, int depth) {
  // Only templated objects are copied; the rest are read where they lie.
  Json expanded;
  // Must start false, since Expand sets it only when it succeeds.
  bool childrenLeft = false;
  if (raw.is_object() && raw.contains("template")) {
    expanded =
        Expand(raw, templates_, ctx_, parentPath.empty() ? "(root)" : parentPath, 0, &childrenLeft);
  }
  const Json& spec = expanded.is_null() ? raw : expanded;
  if (!spec.is_object()) {
    if (!spec.is_null())
      ctx_.Error(parentPath.empty() ? "(root)" : parentPath, "an object must be a JSON object");
    return nullptr;
  }
  std::string name;
  if (spec.contains("name") && spec["name"].is_string()) {
    name = spec["name"].get<std::string>();
  }
  std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  // ResolvePath splits at '/', so a name containing one could not be found by path.
  if (name.empty() || name.find('/') != std::string::npos) {
    ctx_.Error(path.empty() ? "(root)" : path, "every object needs a name without '/'");
  }
  if (depth > kMaxDepth) {
    ctx_.Error(path, "objects nest deeper than " + std::to_string(kMaxDepth));
    return nullptr;
  }
  auto object = std::make_unique<GameObject>(name);
  object->parent_ = parent;  // so relative paths resolve during the reference pass
  for (auto it = spec.begin(); it != spec.end(); ++it) {
    const std::string& key = it.key();
    const Json& v = it.value();
    if (key == "name" || key == "components" || key == "children") continue;
    if (key == "tag") {
      if (v.is_string())
        object->SetTag(v.get<std::string>());
      else
        ctx_.Error(path + ".tag", "expected a string");
    } else if (key == "active") {
      if (v.is_boolean())
        object->activeSelf_ = v.get<bool>();
      else
        ctx_.Error(path + ".active", "expected true or false");
    } else if (key == "rect") {
      ReadRect(*object, v, path);
    } else {
      ctx_.Error(
          path + "." + key,
          "unknown object key (keys: name, tag, active, rect, components, children, template)");
    }
  }
  if (spec.contains("components")) {
    const Json& comps = spec["components"];
    if (!comps.is_array()) {
      ctx_.Error(path + ".components", "expected a list");
    } else {
      for (size_t i = 0; i < comps.size(); ++i) {
        const Json& cj = comps[i];
        // Until the type is known a component is named by its position, as in "Game/Views/#2";
        // afterwards by its type.
        std::string cwhere = path + "/#" + std::to_string(i);
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
          ctx_.Error(cwhere, "a component needs \"type\"");
          continue;
        }
        std::string typeName = cj["type"].get<std::string>();
        const ComponentType* type = ctx_.Registry().Find(typeName);
        if (!type) {
          ctx_.Error(path + "/" + typeName, "unknown component type '" + typeName + "'");
          continue;
        }
        Component* c = object->AttachComponent(type->create(), type->name, type->executionOrder);
        // Has to precede read, which works with this context. Nested Build calls set it to their
        // own objects, so it holds only until the children are built.
        ctx_.SetCurrentObject(object.get());
        type->read(*c, cj, ctx_, path + "/" + typeName);
      }
    }
  }
  // Children that Expand left out exist only in `raw`.
  const Json& childrenFrom = childrenLeft ? raw : spec;
  if (childrenFrom.contains("children")) {
    const Json& children = childrenFrom["children"];
    if (!children.is_array()) {
      ctx_.Error(path + ".children", "expected a list");
    } else {
      for (const Json& child : children) {
        if (auto built = Build(child, object.get(), path, depth + 1))
          object->AttachChild(std::move(built));
      }
    }
  }
  return object;
}

SceneLoadResult LoadSceneText(std::string_view text, const std::string& label,
                              const ComponentRegistry& registry, const SpriteCatalog* sprites) {
  SceneLoadResult result;
  LoadContext ctx(label, registry, sprites);
  Json doc;
  try {
    doc = Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {  // parse errors, and numbers too large to hold
    ctx.FileError(std::string("syntax error: ") + e.what());
    result.errors = std::move(ctx.Errors());
    return result;
  }
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
    ctx.FileError("a scene file is an object with a list \"objects\"");
    result.errors = std::move(ctx.Errors());
    return result;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (it.key() != "objects" && it.key() != "templates")
      ctx.FileError("unknown top-level key '" + it.key() + "'");
  }
  Json templates = doc.contains("templates") ? doc["templates"] : Json::object();
  if (!templates.is_object()) {
    // Carrying on with an empty set keeps Expand's lookups valid and lets the objects be checked
    // as well.
    ctx.FileError("\"templates\" must be an object of name: object");
    templates = Json::object();
  }

  // Pass 1: create every object and component with its fields set.
  SceneBuilder builder(ctx, templates);
  std::vector<GameObject*> rootPtrs;
  for (const Json& spec : doc["objects"]) {
    if (auto root = builder.Build(spec, nullptr, "", 0)) {
      // Moving the unique_ptr does not move the object, so this pointer stays good for the second
      // pass.
      rootPtrs.push_back(root.get());
      result.roots.push_back(std::move(root));
    }
  }
  // Pass 2: resolve references now that every object exists.
  for (LoadContext::Fixup& f : ctx.Fixups()) {
    GameObject* target = ResolvePath(rootPtrs, f.from, f.path);
    if (!target) {
      ctx.Error(f.where, "reference '" + f.path + "' does not name an object of this scene");
      continue;
    }
    // `assign` answers with an empty string when the target fits, otherwise with the problem.
    std::string problem = f.assign(target);
    if (!problem.empty()) ctx.Error(f.where, problem);
  }
  result.errors = std::move(ctx.Errors());
  if (!result.errors.empty()) result.roots.clear();  // never half-load
  return result;
}

SceneLoadResult LoadSceneFile(const std::filesystem::path& file, const ComponentRegistry& registry,
                              const SpriteCatalog* sprites) {
  // Folder and file name only: "content/scenes/tarnwell.json" becomes "scenes/tarnwell.json".
  std::string label = file.parent_path().filename().string() + "/" + file.filename().string();
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    SceneLoadResult r;
    r.errors.push_back(label + ": cannot read the file");
    return r;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  // The temporary string lives until the call returns, which covers the string_view made from it.
  return LoadSceneText(buffer.str(), label, registry, sprites);
}

std::vector<std::string> SceneFileSource::BuildList() const {
  // No content directory means no scene files: an engine for tests builds its scenes itself.
  if (profile_.contentDir.empty()) return {};
  return ReadBuildList(profile_.contentDir);
}

SceneLoadResult SceneFileSource::Build(const std::string& sceneName) const {
  return LoadSceneFile(profile_.contentDir / "scenes" / (sceneName + ".json"), registry_);
}

}  // namespace engine
