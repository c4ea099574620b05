// What a scene load collects while it reads: errors with their places, and references to resolve.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class ComponentRegistry;
class GameObject;
class SpriteCatalog;

class LoadContext {
 public:
  // Resolves a reference once every object exists. `assign` gets the object the path names and
  // returns an error message, or an empty string when it could use it.
  struct Fixup {
    std::string path;
    GameObject* from;  // the object holding the field, for relative paths
    std::string where;
    std::function<std::string(GameObject*)> assign;
  };

  LoadContext(std::string file, const ComponentRegistry& registry, const SpriteCatalog* sprites)
      : file_(std::move(file)), registry_(registry), sprites_(sprites) {}

  void Error(const std::string& where, const std::string& message) {
    errors_.push_back(file_ + ": " + where + ": " + message);
  }
  void FileError(const std::string& message) { errors_.push_back(file_ + ": " + message); }
  void Defer(Fixup fixup) { fixups_.push_back(std::move(fixup)); }

  const std::string& File() const { return file_; }
  const ComponentRegistry& Registry() const { return registry_; }
  const SpriteCatalog* Sprites() const { return sprites_; }
  GameObject* CurrentObject() const { return current_; }
  void SetCurrentObject(GameObject* object) { current_ = object; }
  std::vector<std::string>& Errors() { return errors_; }
  std::vector<Fixup>& Fixups() { return fixups_; }

 private:
  std::string file_;
  const ComponentRegistry& registry_;
  const SpriteCatalog* sprites_;
  GameObject* current_ = nullptr;
  std::vector<std::string> errors_;
  std::vector<Fixup> fixups_;
};

}  // namespace engine
