// Field reflection: a class describes its fields once with member pointers and names; one reader
// per field type turns scene-file JSON into the value, reporting errors with the field's place.
//
//   template <class Self, class B>
//   static void Describe(B& t) {
//     Base::template Describe<Self>(t);          // inherited fields first
//     t.Field("getParam", &Self::getParam);      // any supported type
//     t.Field("destinationRoom", &Self::destinationRoom).Required();
//     t.Tap("OnClicked", &Self::OnClicked);      // a tap handler scene buttons may bind
//   }
//
// Supported field types: bool, int, float, double, std::string, named enumerations (EnumInfo),
// Color, Vec2, Vec3, SpriteRef, std::vector<T>, records (a struct with the same Describe),
// Link<GameObject>, Link<SomeComponent>, TapBinding.
#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/data/enum_info.h"
#include "engine/data/load_context.h"
#include "engine/data/scene_values.h"

namespace engine {

using Json = nlohmann::json;

// Maps JSON onto C++ members through one table per class. FieldsOf runs the class's Describe to
// fill a FieldTable, whose Read finds the entry for each JSON key and calls its stored reader;
// that leads to ReadValue, which picks a branch by field type at compile time and recurses into
// lists and records. Links and tap bindings only queue fixups holding the address of their
// destination, so the object being read must stay in place until those have run. Errors are
// collected in the LoadContext while reading goes on.
template <class Owner>
class FieldTable;

// True when T has a Describe template that accepts T's own table. FieldsOf uses it to give other
// types an empty table, and ReadValue uses it to choose the record branch.
template <class T>
concept DescribedRecord = requires(FieldTable<T>& t) {
  T::template Describe<T>(t);
};

template <class T>
struct IsLink : std::false_type {};
template <class T>
struct IsLink<Link<T>> : std::true_type {
  using Target = T;
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
  using Element = T;
};

std::string JsonKindName(const Json& j);
bool ParseColor(const Json& j, Color& out);
// Resolves a reference path: absolute from the scene root, or relative ("./a", "../b", ".").
GameObject* ResolvePath(const std::vector<GameObject*>& roots, GameObject* from,
                        const std::string& path);
// Finds the component type named by "Type" and the tap handler "Method" on it.
std::string BindTap(GameObject* target, const std::string& call, TapBinding& out,
                    const ComponentRegistry& registry);
bool SpriteKnown(const SpriteCatalog* catalog, const std::string& name);

// Declared ahead because table entries call it, while its own record branch goes back through
// FieldTable::Read.
template <class T>
void ReadValue(const Json& j, T& out, LoadContext& ctx, const std::string& where);

namespace detail {

inline void Mistyped(LoadContext& ctx, const std::string& where, const char* expected,
                     const Json& j) {
  ctx.Error(where, std::string("expected ") + expected + ", got " + JsonKindName(j));
}

template <class T>
void ReadRecord(const Json& j, T& out, LoadContext& ctx, const std::string& where);

}  // namespace detail

// Fields of one class. Owner is the class being read; members may belong to its bases.
template <class Owner>
class FieldTable {
 public:
  struct Entry {
    std::string name;
    bool required = false;
    // Hides the member's type, so fields of different types fit in one vector. The last argument
    // is the place that error messages name.
    std::function<void(Owner&, const Json&, LoadContext&, const std::string&)> read;
    Entry& Required() {
      required = true;
      return *this;
    }
  };
  struct TapEntry {
    std::string name;
    std::function<void(Component*)> invoke;
  };

  // C is deduced separately from Owner because &Self::x has the base class's member type when x is
  // inherited. The returned reference points into entries_, which the next Field call may
  // reallocate, so chain Required() at once and do not keep the reference.
  template <class M, class C>
  Entry& Field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<C, Owner>);
    Entry e;
    e.name = std::move(name);
    e.read = [member](Owner& owner, const Json& j, LoadContext& ctx, const std::string& where) {
      ReadValue(j, static_cast<C&>(owner).*member, ctx, where);
    };
    entries_.push_back(std::move(e));
    return entries_.back();
  }

  // Accepts only methods that take no arguments and return void. The stored call casts down to
  // Owner without a check, so it must be given a component that really is an Owner. Going through
  // Owner before C also allows a method from a base that is unrelated to Component.
  template <class C>
  void Tap(std::string name, void (C::*method)()) {
    static_assert(std::is_base_of_v<C, Owner>);
    taps_.push_back({std::move(name), [method](Component* c) {
                       (static_cast<C*>(static_cast<Owner*>(c))->*method)();
                     }});
  }

  // Reads a JSON object into owner: unknown keys, missing required fields and every mistyped
  // value are reported; `skip` lists keys that belong to the caller ("type").
  void Read(Owner& owner, const Json& j, LoadContext& ctx, const std::string& where,
            std::initializer_list<const char*> skip = {}) const {
    if (!j.is_object()) {
      detail::Mistyped(ctx, where, "an object", j);
      return;
    }
    // Goes by the keys present in the JSON, so a field that is left out keeps the value owner
    // already had.
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool skipped = false;
      for (const char* s : skip) skipped = skipped || it.key() == s;
      if (skipped) continue;
      const Entry* entry = Find(it.key());
      if (!entry) {
        ctx.Error(where + "." + it.key(), "unknown field" + Suggest());
        continue;
      }
      entry->read(owner, it.value(), ctx, where + "." + it.key());
    }
    // Only presence counts here: a required field holding null or a mistyped value is not reported
    // as missing, since its reader has already judged the value.
    for (const Entry& e : entries_) {
      if (e.required && !j.contains(e.name))
        ctx.Error(where + "." + e.name, "missing required field");
    }
  }

  // Linear search in the order of description; if a name was described twice, the first entry
  // wins.
  const Entry* Find(const std::string& name) const {
    for (const Entry& e : entries_) {
      if (e.name == name) return &e;
    }
    return nullptr;
  }
  const std::vector<Entry>& Entries() const { return entries_; }
  const std::vector<TapEntry>& Taps() const { return taps_; }

 private:
  std::string Suggest() const {
    std::string names;
    for (const Entry& e : entries_) names += (names.empty() ? "" : ", ") + e.name;
    return names.empty() ? " (this type has no fields)" : " (fields: " + names + ")";
  }

  std::vector<Entry> entries_;
  std::vector<TapEntry> taps_;
};

// The table is built on the first call for T and shared from then on. A type without Describe gets
// an empty table, so any key not skipped by the caller is reported as unknown.
template <class T>
const FieldTable<T>& FieldsOf() {
  static const FieldTable<T> table = [] {
    FieldTable<T> t;
    if constexpr (DescribedRecord<T>) T::template Describe<T>(t);
    return t;
  }();
  return table;
}

namespace detail {

// Passes no skip list, so a "type" key inside a record is an unknown field unless the record
// describes one.
template <class T>
void ReadRecord(const Json& j, T& out, LoadContext& ctx, const std::string& where) {
  FieldsOf<T>().Read(out, j, ctx, where);
}

// Null clears the link at once; a path has to wait, because the object it names may not have been
// created yet.
template <class T>
void ReadLink(const Json& j, Link<T>& out, LoadContext& ctx, const std::string& where) {
  if (j.is_null()) {
    out.Reset();
    return;
  }
  if (!j.is_string()) return Mistyped(ctx, where, "a path string or null", j);
  Link<T>* slot = &out;
  // The current object is captured now because the context moves on to other objects before the
  // fixup runs. The callback dereferences target unchecked, so it must be called only with an
  // object that was found.
  ctx.Defer(
      {j.get<std::string>(), ctx.CurrentObject(), where, [slot](GameObject* target) -> std::string {
         if constexpr (std::is_same_v<T, GameObject>) {
           slot->Set(target);
           return {};
         } else {
           T* component = target->GetComponent<T>();
           if (!component) {
             return "object '" + target->Path() + "' has no component " + std::string(T::kTypeName);
           }
           slot->Set(component);
           return {};
         }
       }});
}

}  // namespace detail

template <class T>
void ReadValue(const Json& j, T& out, LoadContext& ctx, const std::string& where) {
  using detail::Mistyped;
  // Must come before the integral branch: bool is an integral type too, and JSON true is not a
  // number.
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return Mistyped(ctx, where, "true or false", j);
    out = j.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    // A value written as 3.0 is stored as floating point by the parser and is refused here.
    if (!j.is_number_integer()) return Mistyped(ctx, where, "a whole number", j);
    // The parser keeps non-negative numbers as unsigned and negative ones as signed, so each is
    // compared in its own type. For a 32-bit int, 3000000000 takes the first test and exceeds
    // 2147483647; for an unsigned field, -1 takes the second and falls below 0.
    if (j.is_number_unsigned()
            ? j.get<unsigned long long>() >
                  static_cast<unsigned long long>(std::numeric_limits<T>::max())
            : (j.get<long long>() < static_cast<long long>(std::numeric_limits<T>::min()) ||
               j.get<long long>() > static_cast<long long>(std::numeric_limits<T>::max()))) {
      return ctx.Error(where, "number out of range");
    }
    out = j.get<T>();
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) return Mistyped(ctx, where, "a number", j);
    double v = j.get<double>();
    if (!std::isfinite(v)) return ctx.Error(where, "number is not finite");
    out = static_cast<T>(v);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) return Mistyped(ctx, where, "a string", j);
    out = j.get<std::string>();
  } else if constexpr (std::is_enum_v<T>) {
    static_assert(NamedEnum<T>, "enumeration fields need an EnumInfo specialisation");
    if (!j.is_string()) return Mistyped(ctx, where, "a member name", j);
    auto value = EnumFromName<T>(j.get<std::string>());
    if (!value) {
      return ctx.Error(where, "unknown member '" + j.get<std::string>() +
                                  "' (members: " + EnumMemberList<T>() + ")");
    }
    out = *value;
  } else if constexpr (std::is_same_v<T, Color>) {
    if (!ParseColor(j, out))
      return Mistyped(ctx, where, "a colour (\"#rrggbb\", \"#rrggbbaa\" or [r,g,b,a])", j);
  } else if constexpr (std::is_same_v<T, Vec2>) {
    // The size test must precede j[0] and j[1], since indexing a const array past its end is
    // undefined. A bad pair leaves out untouched.
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
      return Mistyped(ctx, where, "[x, y]", j);
    out = {j[0].get<float>(), j[1].get<float>()};
  } else if constexpr (std::is_same_v<T, Vec3>) {
    if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() ||
        !j[2].is_number())
      return Mistyped(ctx, where, "[x, y, z]", j);
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
  } else if constexpr (std::is_same_v<T, SpriteRef>) {
    if (j.is_null()) {
      out = {};
      return;
    }
    if (!j.is_string()) return Mistyped(ctx, where, "a sprite name or null", j);
    // The name is stored before the lookup, so an unknown sprite is reported but stays in the
    // field. An empty name skips the lookup.
    out.name = j.get<std::string>();
    if (!out.name.empty() && !SpriteKnown(ctx.Sprites(), out.name))
      ctx.Error(where, "unknown sprite '" + out.name + "' (no content/art/" + out.name +
                           ".svg or sprite list entry)");
  } else if constexpr (std::is_same_v<T, TapBinding>) {
    // The short form "Door.Open" keeps this default and binds on the object holding the field;
    // {"target": "../Lamp", "call": "Lamp.Toggle"} names another one.
    std::string target = ".";
    std::string call;
    if (j.is_string()) {
      call = j.get<std::string>();
    } else if (j.is_object() && j.contains("call") && j["call"].is_string() &&
               (!j.contains("target") || j["target"].is_string())) {
      call = j["call"].get<std::string>();
      if (j.contains("target")) target = j["target"].get<std::string>();
      // Extra keys are reported, yet the binding is still queued, so errors in its target or call
      // can show up in the same load.
      for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() != "call" && it.key() != "target")
          ctx.Error(where + "." + it.key(), "unknown field");
      }
    } else {
      return Mistyped(ctx, where,
                      "\"Type.Method\" or {\"target\": path, \"call\": \"Type.Method\"}", j);
    }
    TapBinding* slot = &out;
    const ComponentRegistry* registry = &ctx.Registry();
    ctx.Defer({target, ctx.CurrentObject(), where, [slot, call, registry](GameObject* object) {
                 return BindTap(object, call, *slot, *registry);
               }});
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) return Mistyped(ctx, where, "a list", j);
    // Drops earlier elements so that a failed read cannot leave an old value behind: a default of
    // {1, 2} read from [5, "x"] ends as {5, 0}, not {5, 2}. Failed elements keep their slot, so
    // indexes still match the JSON.
    out.clear();
    out.resize(j.size());  // sized first: deferred references point into the elements
    for (size_t i = 0; i < j.size(); ++i) {
      ReadValue(j[i], out[i], ctx, where + "[" + std::to_string(i) + "]");
    }
  } else if constexpr (IsLink<T>::value) {
    detail::ReadLink(j, out, ctx, where);
  } else if constexpr (DescribedRecord<T>) {
    detail::ReadRecord(j, out, ctx, where);
  } else {
    // The condition depends on T, so it fails the build only when a field of an unsupported type
    // reaches this branch.
    static_assert(sizeof(T) == 0, "no reader for this field type");
  }
}

}  // namespace engine
