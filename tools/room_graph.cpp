// Exports the room graph of a stage scene file as Graphviz: views, arrows, zooms and moves.
//
//   room_graph content/scenes/Tarnwell.json > docs/stages/tarnwell_rooms.dot
//   dot -Tsvg docs/stages/tarnwell_rooms.dot > docs/stages/tarnwell_rooms.svg
//
// A view is an object carrying a Room component. Its arrows are the Room's leftRoom, downRoom
// and rightRoom; every other field whose name ends in "Room" on a component below the view (a
// zoom hotspot's destinationRoom, a door's, a puzzle's) is drawn as a dashed jump labelled with
// the component's type.
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

using Json = nlohmann::json;

namespace {

struct Edge {
  std::string from, to, label;
  bool arrow;
};

std::string ViewName(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool HasRoom(const Json& object) {
  if (!object.contains("components") || !object["components"].is_array()) return false;
  for (const Json& c : object["components"]) {
    if (c.is_object() && c.value("type", "") == "Room") return true;
  }
  return false;
}

// Jumps from components below a view, not descending into nested views.
void CollectJumps(const Json& object, const std::string& view, std::vector<Edge>& edges) {
  if (object.contains("components") && object["components"].is_array()) {
    for (const Json& c : object["components"]) {
      if (!c.is_object()) continue;
      std::string type = c.value("type", "?");
      for (auto it = c.begin(); it != c.end(); ++it) {
        const std::string& key = it.key();
        bool roomKey = key.size() >= 4 && key.compare(key.size() - 4, 4, "Room") == 0;
        if (!roomKey || !it.value().is_string()) continue;
        if (type == "Room") {
          std::string dir = key.substr(0, key.size() - 4);
          edges.push_back({view, ViewName(it.value().get<std::string>()), dir, true});
        } else {
          edges.push_back({view, ViewName(it.value().get<std::string>()), type, false});
        }
      }
    }
  }
  if (!object.contains("children") || !object["children"].is_array()) return;
  for (const Json& child : object["children"]) {
    if (child.is_object() && !HasRoom(child)) CollectJumps(child, view, edges);
  }
}

void FindViews(const Json& object, std::vector<std::string>& views, std::vector<Edge>& edges) {
  if (!object.is_object()) return;
  if (HasRoom(object)) {
    std::string name = object.value("name", "?");
    views.push_back(name);
    CollectJumps(object, name, edges);
  }
  if (object.contains("children") && object["children"].is_array()) {
    for (const Json& child : object["children"]) FindViews(child, views, edges);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: room_graph SCENE.json\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  Json doc = Json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.contains("objects")) {
    std::cerr << argv[1] << ": not a scene file\n";
    return 1;
  }
  std::vector<std::string> views;
  std::vector<Edge> edges;
  for (const Json& root : doc["objects"]) FindViews(root, views, edges);

  std::cout << "digraph rooms {\n  rankdir=LR;\n  node [shape=box, style=rounded, "
               "fontname=\"Helvetica\"];\n";
  std::map<std::string, std::vector<std::string>> byRoom;
  for (const std::string& v : views) byRoom[v.substr(0, 2)].push_back(v);
  for (const auto& [room, members] : byRoom) {
    std::cout << "  subgraph cluster_" << room << " {\n    label=\"room " << room
              << "\"; color=gray;\n";
    for (const std::string& v : members) std::cout << "    \"" << v << "\";\n";
    std::cout << "  }\n";
  }
  std::set<std::string> known(views.begin(), views.end());
  for (const Edge& e : edges) {
    std::cout << "  \"" << e.from << "\" -> \"" << e.to << "\" [label=\"" << e.label << "\""
              << (e.arrow ? "" : ", style=dashed, color=blue")
              << (known.count(e.to) ? "" : ", color=red") << "];\n";
  }
  std::cout << "}\n";
  return 0;
}
