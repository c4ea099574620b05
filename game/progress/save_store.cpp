// The save store door: typed values to and from the engine's KeyValueStore.
#include "game/progress/save_store.h"

#include <cstdint>
#include <optional>
#include <type_traits>

#include "engine/core/engine.h"
#include "engine/io/key_value_store.h"
#include "game/progress/save_schemas.h"

namespace escape {
namespace {

// Turns typed game values into the few kinds the engine's store takes (bool, string, list of
// 32-bit integers) and back. Each public call first asks Store() for the current engine's store,
// except SetWriteObserver, which only swaps the observer kept here. The value's type then picks
// the branch at compile time, with enum lists passing through ToInts on the way out and FromInts
// on the way in. The templates are defined in this file, so the explicit instantiations at its end
// decide which types other files can use.
SaveStore::WriteObserver& Observer() {
  static SaveStore::WriteObserver observer;
  return observer;
}

// Looks the store up afresh on each call instead of keeping the pointer, so a changed current
// engine is noticed. Null when there is no engine or it has no such system; callers must test for
// that.
engine::KeyValueStore* Store() {
  engine::Engine* engine = engine::Engine::Current();
  engine::KeyValueStore* store = engine ? engine->System<engine::KeyValueStore>() : nullptr;
  // Both common schemas are set together, so testing for one is enough. The test asks the store
  // itself, not a static flag, so another store gets its schemas too.
  if (store && !store->HasSchema(kCollectionSavePath)) {
    store->SetSchema(kCollectionSavePath, CollectionSchema());
    store->SetSchema(kLanguageSavePath, LanguageSchema());
  }
  return store;
}

template <class E>
std::vector<int32_t> ToInts(const std::vector<E>& list) {
  std::vector<int32_t> ints;
  ints.reserve(list.size());
  for (E e : list) ints.push_back(static_cast<int32_t>(e));
  return ints;
}

// Casts without a range check: 57 becomes an ItemTypes that has no named member. That is well
// defined because the enums have a fixed underlying type, but judging the value is left to the
// caller.
template <class E>
std::vector<E> FromInts(const std::vector<int32_t>& ints) {
  std::vector<E> list;
  list.reserve(ints.size());
  for (int32_t v : ints) list.push_back(static_cast<E>(v));
  return list;
}

// Lets the last branch of Save and Load reject other types, such as a list of plain int, with a
// readable compile error.
template <class T>
struct IsEnumList : std::false_type {};
template <class E>
struct IsEnumList<std::vector<E>> : std::is_enum<E> {};

template <class T>
struct IsOptionalEnumList : std::false_type {};
template <class E>
struct IsOptionalEnumList<std::optional<std::vector<E>>> : std::is_enum<E> {};

}  // namespace

template <class T>
bool SaveStore::Save(const std::string& key, const T& param, const std::string& filePath) {
  engine::KeyValueStore* store = Store();
  if (!store) return true;
  bool saved = false;
  // `if constexpr` is required here: the branches not taken are discarded, and ToInts would not
  // compile for a bool or a string.
  if constexpr (std::is_same_v<T, bool>) {
    saved = store->SaveBool(key, param, filePath);
  } else if constexpr (std::is_same_v<T, std::string>) {
    saved = store->SaveString(key, param, filePath);
  } else {
    static_assert(IsEnumList<T>::value, "SaveStore keeps bool, string and lists of enumerations");
    saved = store->SaveIntList(key, ToInts(param), filePath);
  }
  // Runs after the store has answered, also when the answer is false. An empty std::function
  // throws when called, hence the test.
  if (Observer()) Observer()(key, filePath);
  return saved;
}

template <class T>
T SaveStore::Load(const std::string& key, const std::string& filePath, const T& defaultValue) {
  engine::KeyValueStore* store = Store();
  if (!store) return defaultValue;
  if constexpr (std::is_same_v<T, bool>) {
    // The default replaces only a missing value: a stored false is returned as false even when the
    // default is true.
    return store->LoadBool(key, filePath).value_or(defaultValue);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return store->LoadString(key, filePath).value_or(defaultValue);
  } else if constexpr (IsOptionalEnumList<T>::value) {
    auto ints = store->LoadIntList(key, filePath);
    // Keeps "no list" apart from "empty list": a missing list gives the default, which may be
    // nullopt, while a stored empty list gives an optional holding an empty vector.
    if (!ints) return defaultValue;
    // The first value_type is the vector inside the optional, the second is the enum inside the
    // vector.
    return FromInts<typename T::value_type::value_type>(*ints);
  } else {
    static_assert(IsEnumList<T>::value, "SaveStore keeps bool, string and lists of enumerations");
    auto ints = store->LoadIntList(key, filePath);
    // The default stands in for the whole list; it never fills up single entries.
    if (!ints) return defaultValue;
    return FromInts<typename T::value_type>(*ints);
  }
}

bool SaveStore::KeyExists(const std::string& key, const std::string& filePath) {
  engine::KeyValueStore* store = Store();
  return store && store->KeyExists(key, filePath);
}

void SaveStore::DeclareSchema(const std::string& filePath, engine::SaveSchema schema) {
  // Going through Store() means the common files' schemas are set before this one. Without a store
  // the schema is simply dropped.
  if (engine::KeyValueStore* store = Store()) store->SetSchema(filePath, std::move(schema));
}

void SaveStore::SetWriteObserver(WriteObserver observer) { Observer() = std::move(observer); }

// The value types the game stores.
template bool SaveStore::Save(const std::string&, const bool&, const std::string&);
// A new value type needs a line here and one for Load, or its callers fail to link.
template bool SaveStore::Save(const std::string&, const std::string&, const std::string&);
template bool SaveStore::Save(const std::string&, const std::vector<ItemTypes>&,
                              const std::string&);
template bool SaveStore::Save(const std::string&, const std::vector<ItemStatus>&,
                              const std::string&);
template bool SaveStore::Save(const std::string&, const std::vector<LogicStatus>&,
                              const std::string&);
template bool SaveStore::Load(const std::string&, const std::string&, const bool&);
template std::string SaveStore::Load(const std::string&, const std::string&, const std::string&);
template std::vector<ItemTypes> SaveStore::Load(const std::string&, const std::string&,
                                                const std::vector<ItemTypes>&);
template std::vector<ItemStatus> SaveStore::Load(const std::string&, const std::string&,
                                                 const std::vector<ItemStatus>&);
template std::vector<LogicStatus> SaveStore::Load(const std::string&, const std::string&,
                                                  const std::vector<LogicStatus>&);
// Optional lists have a Load but no Save, so a caller must unwrap the list before saving it.
template SaveStore::MaybeList<ItemTypes> SaveStore::Load(const std::string&, const std::string&,
                                                         const MaybeList<ItemTypes>&);
template SaveStore::MaybeList<ItemStatus> SaveStore::Load(const std::string&, const std::string&,
                                                          const MaybeList<ItemStatus>&);
template SaveStore::MaybeList<LogicStatus> SaveStore::Load(const std::string&, const std::string&,
                                                           const MaybeList<LogicStatus>&);

}  // namespace escape
