// The sprites content offers: single pictures under content/art/ and composed sprite lists.
#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// A sprite name is a path below content/art/ without extension ("tarnwell/room1"), naming a
// .svg or .png file, or an entry of a sprite list (any content/art/**/*sprites.json) composed of
// such layers, drawn in order ("tarnwell/room1_open": ["tarnwell/room1", "tarnwell/drawer_open"]).
class SpriteCatalog {
 public:
  // Reads the folder; problems with the sprite list are returned in `errors`.
  static SpriteCatalog Scan(const std::filesystem::path& artDir, std::vector<std::string>* errors);

  bool Has(const std::string& name) const;
  // The picture files to draw for a sprite, in order; empty when unknown.
  std::vector<std::filesystem::path> Layers(const std::string& name) const;
  // The pictures' names in order, then the sprite lists' in order.
  std::vector<std::string> Names() const;

  void AddPicture(const std::string& name, const std::filesystem::path& file) {
    pictures_[name] = file.native();
  }
  void AddComposite(const std::string& name, std::vector<std::string> layers) {
    composites_[name] = std::move(layers);
  }

 private:
  // Files as plain strings: a path object per picture would cost more than the rest of the scan.
  // Hashed, not ordered: the scan looks up every layer; Names() sorts.
  std::unordered_map<std::string, std::string> pictures_;
  std::unordered_map<std::string, std::vector<std::string>> composites_;
};

}  // namespace engine
