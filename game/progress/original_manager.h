// Per-stage settings: which save file, which text directory and which title belong to the stage.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace escape {

// On the scene object tagged "Original"; each stage scene holds exactly one, of the stage's own
// subclass, found in the stage's folder. The base is abstract and is not
// registered for scene files; subclasses describe its fields with
// OriginalManager::Describe<Self>(t).
class OriginalManager : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "OriginalManager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("saveDataDir", &Self::saveDataDir).Required();
    t.Field("languageDir", &Self::languageDir).Required();
    t.Field("gameTitle", &Self::gameTitle).Required();
  }

  std::string saveDataDir;  // the stage's save file; DataManager keeps all its keys there
  std::string languageDir;  // the stage's text directory below "LocalizeText/"
  std::string gameTitle;    // the stage's title; key of its cleared mark in "Collection"

  const std::string& SaveDataDir() const { return saveDataDir; }
  const std::string& LanguageDir() const { return languageDir; }
  const std::string& GameTitle() const { return gameTitle; }

  // One or two text ids: [hint] or [hint, answer]. Reads only saved progress through
  // DataManager, changes nothing, always returns at least one element.
  virtual std::vector<int32_t> showHintMessage() = 0;
  // Everything showHintMessage can return, for the content checks (the texts must fit the
  // dialog's labels); empty for a stage without hints.
  virtual std::vector<std::vector<int32_t>> EveryHintMessage() const { return {}; }
};

}  // namespace escape
