// The scene's language: the saved choice (or the device's), loaded into the text tables.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "game/progress/original_manager.h"

namespace escape {

// On the object tagged "TextManager", one per scene. At creation it points the stage table at
// "LocalizeText/<languageDir>/", reads the saved language (first run: "Japanese" on a Japanese
// device, otherwise "English"), saves it and loads both tables, so every label reads loaded
// tables before the first frame. A scene without stage settings (stage select) reads the common
// directory as its stage table too. A table failure is logged by the engine and not caught.
class EscapeTextManager : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "EscapeTextManager";
  static constexpr int kExecutionOrder = -100;

  // Key of the saved language, and also the name of the save file that holds it.
  static constexpr const char* SAVE_KEY_LANGUAGE = "selected_language";

  template <class Self, class B>
  static void Describe(B&) {}

  std::string currentLang;
  engine::Link<OriginalManager> originalManager;
  std::string languageDir;

  // Saves the choice, then loads the tables.
  void SetLanguage(const std::string& language);
  void SaveSelectedLanguage(const std::string& lang);
  std::string LoadSelectedLanguage() const;  // "" when nothing is saved

 protected:
  void Awake() override;
};

}  // namespace escape
