// The shipped Ombrey scene: its views, its sounds, and hotspots a finger can hit.
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

// The content folder is fixed when the tests are built. If the file cannot be opened the text
// stays empty, and parse throws on empty text, so a missing scene fails the test instead of
// passing as a scene with nothing in it.
Json Scene() {
  std::ifstream in(std::filesystem::path(ESCAPE_CONTENT_DIR) / "scenes" / "Ombrey.json");
  std::stringstream text;
  text << in.rdbuf();
  return Json::parse(text.str());
}

// Looks at direct children only and returns the first match, or null. The pointer leads into the
// object passed in, so that object has to outlive it.
const Json* Child(const Json& object, const std::string& name) {
  // The check has to come first: operator[] on a const Json may not be given a key that is absent.
  if (!object.contains("children")) return nullptr;
  for (const Json& child : object["children"]) {
    if (child.value("name", "") == name) return &child;
  }
  return nullptr;
}

// Follows Game, Screen, Play, Views and returns a reference into the scene. Callers must therefore
// keep the scene in a local variable; looping over the views of a temporary would read freed
// memory.
const Json& Views(const Json& scene) {
  // Static, so that a reference to it stays valid after the return. With this empty list the loops
  // over the views run zero times, and the tests that compare names or totals then fail.
  static const Json none = Json::array();
  for (const Json& root : scene["objects"]) {
    if (root.value("name", "") != "Game") continue;
    const Json* views = Child(root, "Screen");
    if (views) views = Child(*views, "Play");
    if (views) views = Child(*views, "Views");
    if (views) return (*views)["children"];
  }
  return none;
}

// Visits a value before what it holds, and goes through objects and arrays to any depth. Strings
// and numbers are visited too, so a visitor has to check is_object before it looks up a key.
void Walk(const Json& node, const std::function<void(const Json&)>& visit) {
  visit(node);
  if (node.is_object()) {
    for (const auto& [key, value] : node.items()) Walk(value, visit);
  } else if (node.is_array()) {
    for (const Json& value : node) Walk(value, visit);
  }
}

// Comparing whole sets catches a missing view and an extra one alike. A view without a name enters
// as an empty string and breaks the match; a repeated name would be merged and not noticed here.
TEST(OmbreyScene, HoldsTheFortyFourViewsOfTheDesignAndNoPlaceholderBehaviour) {
  const Json scene = Scene();
  std::set<std::string> views;
  for (const Json& view : Views(scene)) views.insert(view.value("name", ""));
  const std::set<std::string> expected = {"01",
                                          "01_01",
                                          "01_01_01",
                                          "01_01_02",
                                          "01_01_02_02",
                                          "01_01_02_03",
                                          "01_01_02_03_01",
                                          "01_02",
                                          "02",
                                          "02_01",
                                          "02_02",
                                          "03",
                                          "03_01",
                                          "03_01_01",
                                          "03_02",
                                          "03_02_01",
                                          "03_03",
                                          "04",
                                          "04_01",
                                          "04_02",
                                          "05",
                                          "05_01",
                                          "05_01_01",
                                          "05_01_01_01",
                                          "05_01_01_01_01",
                                          "06",
                                          "06_01",
                                          "06_01_01",
                                          "06_01_02",
                                          "06_01_02_01",
                                          "07",
                                          "07_01",
                                          "07_01_01",
                                          "07_02",
                                          "08",
                                          "08_01",
                                          "08_02",
                                          "08_03",
                                          "09",
                                          "09_01",
                                          "09_01_01",
                                          "09_01_02",
                                          "09_01_02_01",
                                          "09_01_02_02"};
  EXPECT_EQ(views, expected);
  // Covers the whole scene and not just the views, so a placeholder on a manager or a title screen
  // object is found as well.
  Walk(scene, [](const Json& node) {
    if (node.is_object() && node.contains("type") && node["type"].is_string()) {
      // With a start position of 0, rfind can match only at the beginning, so npos means that the
      // type does not start with this word.
      EXPECT_EQ(node["type"].get<std::string>().rfind("Placeholder", 0), std::string::npos)
          << node["type"];
    }
  });
}

// For the view 01_01_02 the script has to be Ombrey_01_01_02_Manager. Types without the stage's
// prefix, such as Room, are passed over.
TEST(OmbreyScene, EveryStageScriptSitsOnTheViewItIsNamedAfter) {
  const Json scene = Scene();
  int scripts = 0;
  for (const Json& view : Views(scene)) {
    for (const Json& component : view["components"]) {
      const std::string type = component.value("type", "");
      if (type.rfind("Ombrey_", 0) != 0) continue;
      ++scripts;
      EXPECT_EQ(type, "Ombrey_" + view.value("name", "") + "_Manager");
    }
  }
  // The total keeps the loop honest: a script that is lost or renamed away from the prefix would
  // otherwise just not be compared.
  EXPECT_EQ(scripts, 16);
}

// The scripts skip a picture their arrays do not hold; the shipped scene holds every one.
TEST(OmbreyScene, TheScriptsPictureArraysHoldEveryEntryTheyIndex) {
  const Json scene = Scene();
  // Each number is the highest index the script can reach plus one. The kitchen goes from its
  // plain picture up to the fourth item, so 0 to 4 need five entries; the oven needs four and
  // Pottle three. The plates wrap at the length of their own list, so one is enough.
  const std::map<std::string, std::pair<std::string, size_t>> minimum = {
      {"Ombrey_01_Manager", {"screenSprites", 5}},
      {"Ombrey_01_01_01_Manager", {"screenSprites", 4}},
      {"Ombrey_01_01_02_Manager", {"screenSprites", 3}},
      {"Ombrey_01_01_02_02_Manager", {"defaultSprites", 1}}};
  int checked = 0;
  for (const Json& view : Views(scene)) {
    for (const Json& component : view["components"]) {
      const std::string type = component.value("type", "");
      if (const auto it = minimum.find(type); it != minimum.end()) {
        // An absent array is read as empty, so it fails with size 0 instead of being skipped.
        EXPECT_GE(component.value(it->second.first, Json::array()).size(), it->second.second)
            << type;
        ++checked;
      }
      if (type == "Ombrey_04_02_Manager") {
        // Times and pictures are matched by position, so here the two lengths have to agree and no
        // fixed minimum is needed.
        EXPECT_EQ(component["talkAnimeTimes"].size(), component["talkAnimeSprites"].size());
        ++checked;
      }
    }
  }
  // The four types in the table plus this talking one; a type that no longer appears lowers the
  // count and fails.
  EXPECT_EQ(checked, 5);
}

// Every sound the scene names, on a hotspot or an animation frame, has a recipe: a name the
// audio manager does not know would play nothing.
TEST(OmbreyScene, EverySoundTheSceneNamesHasARecipe) {
  // Names are gathered first and looked up afterwards, so a sound used on many hotspots is
  // reported once if its recipe is missing.
  std::set<std::string> named;
  const Json scene = Scene();
  Walk(scene, [&](const Json& node) {
    if (!node.is_object()) return;
    for (const char* key : {"clickSound", "Sound", "correctSound", "incorrectSound"}) {
      // An empty name is left out, since it has no recipe to look for.
      if (node.contains(key) && node[key].is_string() && !node[key].get<std::string>().empty()) {
        named.insert(node[key].get<std::string>());
      }
    }
  });
  // Makes sure that the search above finds something: if the keys were renamed, the set would be
  // empty and the recipe check would pass without testing a single sound.
  for (const char* sound : {"talk", "coin", "cuckoo", "moo", "cluck", "water", "unlock"}) {
    EXPECT_TRUE(named.count(sound)) << sound << " is one of the stage's own sounds";
  }
  for (const std::string& sound : named) {
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(ESCAPE_CONTENT_DIR) / "sounds" /
                                        (sound + ".json")))
        << sound;
  }
}

struct Box {
  double left, top, right, bottom;  // view pixels, origin top-left
  bool Overlaps(const Box& o) const {
    // The comparisons are strict, so boxes that share just an edge do not overlap. A hotspot whose
    // right side is at 636 is still clear of the right arrow, which begins there.
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
};

// The arrows of the game screen in the view's pixels.
const Box kLeftArrow{4, 340, 84, 460};
// The mirror of the left arrow in the 720 pixel wide view: both are 80 by 120 and stand 4 pixels
// from their edge.
const Box kRightArrow{636, 340, 716, 460};
const Box kDownArrow{300, 710, 420, 790};

// Every tappable object below `node`, with its box; parents are full-view containers, so the
// positions add up.
void CollectHotspots(const Json& node, double x, double y, const std::string& path,
                     std::vector<std::pair<std::string, Box>>& out) {
  // Objects are recognised by template name, so a new tappable template has to be added here, or
  // its hotspots go unchecked.
  static const std::set<std::string> kTappable = {"Spot", "Zoom", "Dial", "Check", "Tint", "Scale"};
  const Json rect = node.value("rect", Json::object());
  const Json pos = rect.value("pos", Json::array({0, 0}));
  // Positions are relative to the parent's centre, so the sum is the object's centre measured from
  // the centre of the view.
  const double cx = x + pos[0].get<double>();
  const double cy = y + pos[1].get<double>();
  if (kTappable.count(node.value("template", ""))) {
    const Json size = rect.value("size", Json::array({0, 0}));
    const double w = size[0].get<double>(), h = size[1].get<double>();
    // Moves the origin from the centre of the 720 by 800 view to its top left corner and turns
    // centre and size into edges. A 100 by 100 hotspot at (250, -300) becomes left 560, top 50,
    // right 660, bottom 150. One without a size gives an empty box, which fails the size check
    // later.
    out.push_back({path, {cx + 360 - w / 2, cy + 400 - h / 2, cx + 360 + w / 2, cy + 400 + h / 2}});
  }
  // Goes on below tappable objects too, handing down the summed position, so a hotspot nested in
  // another is measured as well.
  for (const Json& child : node.value("children", Json::array())) {
    CollectHotspots(child, cx, cy, path + "/" + child.value("name", ""), out);
  }
}

// An arrow's area matters only if the view has that arrow, which is read from the neighbour keys
// of its Room component. A box may touch the edge of the view but not cross it, and the smallest
// side allowed is 64 pixels.
TEST(OmbreyScene, HotspotsAreLargeEnoughInsideTheViewAndClearOfItsArrows) {
  const Json scene = Scene();
  for (const Json& view : Views(scene)) {
    const std::string name = view.value("name", "");
    // Stays null if the view has no Room component; contains is false on null, so the three arrow
    // checks then have nothing to object to.
    Json room;
    for (const Json& component : view["components"]) {
      if (component.value("type", "") == "Room") room = component;
    }
    std::vector<std::pair<std::string, Box>> hotspots;
    for (const Json& child : view.value("children", Json::array())) {
      CollectHotspots(child, 0, 0, name + "/" + child.value("name", ""), hotspots);
    }
    // EXPECT lets the loop go on, so one run lists every misplaced hotspot by its path.
    for (const auto& [path, box] : hotspots) {
      EXPECT_GE(box.right - box.left, 64) << path;
      EXPECT_GE(box.bottom - box.top, 64) << path;
      EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= 720 && box.bottom <= 800) << path;
      EXPECT_FALSE(room.contains("leftRoom") && box.Overlaps(kLeftArrow)) << path;
      EXPECT_FALSE(room.contains("rightRoom") && box.Overlaps(kRightArrow)) << path;
      EXPECT_FALSE(room.contains("downRoom") && box.Overlaps(kDownArrow)) << path;
    }
  }
}

TEST(OmbreyScene, TheBarShowsTheTwentyNineItemPictures) {
  const Json scene = Scene();
  for (const Json& root : scene["objects"]) {
    if (root.value("name", "") != "Managers") continue;
    for (const Json& component : root["components"]) {
      if (component.value("type", "") != "ItemManager") continue;
      const Json& images = component["itemImages"];
      // Has to stop the test on a mismatch, because the names below are worked out from the
      // position in the list.
      ASSERT_EQ(images.size(), 29u);
      for (size_t i = 0; i < images.size(); ++i) {
        std::string number = std::to_string(i + 1);
        // Pads to three digits: index 0 gives "001" and index 28 gives "029". The number may not
        // be longer than three digits, since the subtraction is unsigned.
        number.insert(0, 3 - number.size(), '0');
        EXPECT_EQ(images[i], "ombrey/items/item" + number);
      }
      // Leaves as soon as the list has been checked, so the failure at the end is reached only
      // when no ItemManager was found under Managers.
      return;
    }
  }
  FAIL() << "no ItemManager";
}

}  // namespace
