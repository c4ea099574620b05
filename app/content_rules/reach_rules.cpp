// Reach: every view can be got to from the first one, every item got is needed somewhere and
// every item needed can be got.
#include <deque>
#include <map>
#include <regex>
#include <set>

#include "app/content_rules/scene_json.h"
#include "app/content_rules/scene_rules.h"
#include "engine/data/enum_info.h"
#include "game/items/item_combination.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/room.h"
#include "game/rooms/room_manager.h"

namespace escape::content_rules {
namespace {

using Json = nlohmann::json;

// Takes the first match in root order, or null when no root has one. The scene's roots keep
// ownership, so the pointer is good only while they live.
template <class T>
T* FindIn(const LoadedScene& scene) {
  for (const auto& root : scene.roots)
    if (T* found = root->GetComponentInChildren<T>(true)) return found;
  return nullptr;
}

// Every string inside a JSON value.
void EachString(const Json& value, const std::function<void(const std::string&)>& visit) {
  if (value.is_string()) {
    visit(value.get<std::string>());
  } else if (value.is_array() || value.is_object()) {
    // Iterating over a JSON object yields its values, so key names are never passed to visit.
    for (const Json& v : value) EachString(v, visit);
  }
}

bool IsItemName(const std::string& s) {
  static const std::regex item("Item[0-9]{3}");
  // The whole string must match: "Item012" is an item, "Item12" and "Item0123" are not. The static
  // pattern is built once, on the first call.
  return std::regex_match(s, item);
}

// Only s is lowered, so prefix must be given in lower case: "GetParam" starts with "get". The cast
// to unsigned char is needed because tolower is undefined for negative char values.
bool StartsWith(const std::string& s, const char* prefix) {
  std::string lower;
  for (char c : s) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.rfind(prefix, 0) == 0;
}

// Where a component's field gives or needs items: ItemType inside a get...Param gives, inside
// a use...Param needs; ItemGotAfterUsed gives; needUsedItems and a sort puzzle's answers need.
void ReadItemFields(const Json& field, const std::string& key, const std::string& where,
                    std::map<std::string, std::string>& gives,
                    std::map<std::string, std::string>& needs) {
  // Under these two keys an item name counts as a need at whatever depth it stands and whatever
  // key holds it, so the ItemType scan below is skipped.
  if (key == "needUsedItems" || key == "answers") {
    EachString(field, [&](const std::string& s) {
      if (IsItemName(s)) needs.emplace(s, where);
    });
    return;
  }
  // Goes down through arrays and objects while key stays the component's own field name, so an
  // ItemType nested deep inside is still judged by the outer "get" or "use". A bare string or
  // number records nothing.
  std::function<void(const Json&)> scan = [&](const Json& v) {
    if (v.is_array()) {
      for (const Json& e : v) scan(e);
      return;
    }
    if (!v.is_object()) return;
    for (auto it = v.begin(); it != v.end(); ++it) {
      if (!it.value().is_string()) {
        scan(it.value());
        continue;
      }
      const std::string item = it.value().get<std::string>();
      if (!IsItemName(item)) continue;
      if (it.key() == "ItemGotAfterUsed") gives.emplace(item, where);
      // For example, {"ItemType": "Item012"} under a field starting with "get" records Item012 as
      // given, and under one starting with "use" as needed. emplace keeps the first place found,
      // which is the one the message will name.
      if (it.key() == "ItemType" && StartsWith(key, "get")) gives.emplace(item, where);
      if (it.key() == "ItemType" && StartsWith(key, "use")) needs.emplace(item, where);
    }
  };
  scan(field);
}

}  // namespace

void CheckViewsReachable(const LoadedScene& scene, std::vector<std::string>& errors) {
  // A breadth-first search from the first view over the links found in the JSON. Without a
  // RoomManager or a first room there is nowhere to start, and the scene is passed over.
  const RoomManager* rooms = FindIn<RoomManager>(scene);
  if (!rooms || !rooms->initRoom.Get()) return;
  std::vector<std::string> views;
  std::map<std::string, std::set<std::string>> leadsTo;
  WalkSpecs(scene.document, [&](const SpecNode& node) {
    // WalkSpecs sets view to the object's own path just when the object itself has a Room, so this
    // picks out the views.
    if (node.view == node.path) views.push_back(node.path);
  });
  // The set must be complete before the second walk, because a field may name a view that stands
  // later in the document.
  const std::set<std::string> viewSet(views.begin(), views.end());
  // Any view named by a field of something in a view is a way there: arrows (the Room's
  // neighbours), zooms, and the moves a puzzle or a use makes.
  WalkSpecs(scene.document, [&](const SpecNode& node) {
    if (node.view.empty() || !node.spec->contains("components")) return;
    for (const Json& component : (*node.spec)["components"]) {
      EachString(component, [&](const std::string& s) {
        // The string must equal a view's full path; a part of it or the bare name makes no link. A
        // view naming itself is left out, as it leads nowhere new.
        if (viewSet.count(s) && s != node.view) leadsTo[node.view].insert(s);
      });
    }
  });
  // This path comes from the loaded tree and the others from WalkSpecs; the search works only
  // while both spell paths the same way.
  const std::string first = rooms->initRoom->gameObject()->Path();
  std::set<std::string> reached{first};
  std::deque<std::string> queue{first};
  while (!queue.empty()) {
    std::string view = queue.front();
    queue.pop_front();
    for (const std::string& next : leadsTo[view])
      if (reached.insert(next).second) queue.push_back(next);
  }
  // views keeps document order, so the errors follow the scene file rather than the order of the
  // search.
  for (const std::string& view : views) {
    if (reached.count(view)) continue;
    errors.push_back(scene.file + ": " + view +
                     "/Room: no arrow, zoom or move leads to this view " + "from the first view " +
                     first);
  }
}

void CheckItemsGotAndUsed(const LoadedScene& scene, std::vector<std::string>& errors) {
  // Collects gives and needs from three sources (component fields, room scripts, item
  // combinations) and then compares the two maps. Only scenes with a RoomManager are checked.
  if (!FindIn<RoomManager>(scene)) return;
  std::map<std::string, std::string> gives, needs;  // item -> first place that does it
  WalkSpecs(scene.document, [&](const SpecNode& node) {
    if (!node.spec->contains("components")) return;
    for (const Json& component : (*node.spec)["components"]) {
      const std::string type = component.value("type", "");
      // The plain hotspots that give or take one item name it in "item".
      const std::string item = component.value("item", "");
      if (type == "ItemGotButton" && IsItemName(item))
        gives.emplace(item, node.path + "/" + type + ".item");
      if (type == "ItemUsedButton" && IsItemName(item))
        needs.emplace(item, node.path + "/" + type + ".item");
      for (auto it = component.begin(); it != component.end(); ++it) {
        if (it.key() == "type") continue;
        // "item" also passes through here, but as a plain string it records nothing, so it counts
        // only by the two tests above.
        ReadItemFields(it.value(), it.key(), node.path + "/" + type + "." + it.key(), gives, needs);
      }
    }
  });
  std::function<void(const engine::GameObject&)> scripts = [&](const engine::GameObject& o) {
    for (const auto& component : o.Components()) {
      // The cast also matches classes derived from BaseRoomManager. Items that a script handles in
      // code do not show in the JSON, so the script is asked for them.
      const auto* script = dynamic_cast<const BaseRoomManager*>(component.get());
      if (!script) continue;
      const std::string where = o.Path() + "/" + std::string(script->TypeName()) + " (its code)";
      BaseRoomManager::ScriptItems items = script->ItemsInScript();
      for (ItemTypes item : items.gives) gives.emplace(engine::EnumName(item), where);
      for (ItemTypes item : items.needs) needs.emplace(engine::EnumName(item), where);
    }
    for (const engine::GameObject* child : o.Children()) scripts(*child);
  };
  for (const auto& root : scene.roots) scripts(*root);
  if (const ItemDialog* dialog = FindIn<ItemDialog>(scene)) {
    const std::string where =
        dialog->gameObject()->Path() + "/" + std::string(dialog->TypeName()) + " (item dialog)";
    // A combination needs the selected item and the ones it removes, and gives the one it adds:
    // selecting Item001, removing Item002 and adding Item003 records two needs and one give. None
    // marks an unused slot.
    for (const ItemCombination& c : dialog->Combinations()) {
      if (c.requiredSelected != ItemTypes::None)
        needs.emplace(engine::EnumName(c.requiredSelected), where);
      for (ItemTypes removed : c.removes) needs.emplace(engine::EnumName(removed), where);
      if (c.adds != ItemTypes::None) gives.emplace(engine::EnumName(c.adds), where);
    }
  }
  // Items are matched by name, so EnumName has to spell them as the scene JSON does. Only presence
  // in the stage is compared, not the order in which a player meets the items.
  for (const auto& [item, where] : needs) {
    if (!gives.count(item))
      errors.push_back(scene.file + ": " + where + ": " + item +
                       " is needed here but nothing in the stage gives it");
  }
  for (const auto& [item, where] : gives) {
    if (!needs.count(item))
      errors.push_back(scene.file + ": " + where + ": " + item +
                       " is given here but nothing uses it or combines it");
  }
}

}  // namespace escape::content_rules
