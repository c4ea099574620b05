// Labels: every text, in every language, inside its rect as the renderer lays it out, and every
// letter of the text tables in the font.
#include <functional>

#include "app/content_rules/canvas_box.h"
#include "app/content_rules/scene_rules.h"
#include "engine/backends/sdl/label_measure.h"
#include "engine/backends/sdl/utf8.h"
#include "engine/ui/text_label.h"
#include "game/localization/localized_text.h"

namespace escape::content_rules {
namespace {

using engine::GameObject;

// A text as a message quotes it: one line, not too long.
std::string Quote(const std::string& text) {
  std::string out;
  size_t letters = 0;
  for (size_t i = 0; i < text.size();) {
    size_t start = i;
    char32_t cp = engine::sdl::DecodeUtf8(text, i);
    if (++letters > 40) return "\"" + out + "...\"";
    out += cp == U'\n' ? std::string("\\n") : text.substr(start, i - start);
  }
  return "\"" + out + "\"";
}

std::string CodePoint(char32_t cp) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
  return code;
}

// Letters drawn by the font; line feeds and spaces are not drawn.
bool Drawn(char32_t cp) { return cp >= 0x20 && cp != U' ' && cp != U'\u3000'; }

}  // namespace

void CheckLabelsFit(const LoadedScene& scene, const LanguageTexts& texts,
                    engine::sdl::LabelMeasure& measure, std::vector<std::string>& errors) {
  std::function<void(const GameObject&)> walk = [&](const GameObject& object) {
    for (const GameObject* child : object.Children()) walk(*child);
    const auto* label = object.GetComponent<engine::TextLabel>();
    if (!label) return;
    const PlacedRect rect = Place(object);
    const float scale = rect.height / std::max(1.0f, object.Rect().size.y);
    const int pixelSize = static_cast<int>(std::lround(label->fontSize * scale));
    if (pixelSize < 1) return;
    const int wrapWidth = label->wrap ? std::max(1, static_cast<int>(rect.width)) : 0;

    // (language, id, text): a localized label is checked in each language, a plain one as is.
    struct Shown {
      std::string language;
      int32_t id;
      std::string text;
    };
    std::vector<Shown> shown;
    if (const auto* localized = object.GetComponent<LocalizedText>()) {
      for (const auto& [language, table] : texts) {
        auto it = table.find(localized->textId);
        if (it != table.end()) shown.push_back({language, localized->textId, it->second});
      }
    } else if (!label->text.empty()) {
      shown.push_back({"", 0, label->text});
    }
    for (const Shown& s : shown) {
      auto block = measure.Measure(s.text, pixelSize, label->bold, wrapWidth);
      if (!block) {
        errors.push_back(scene.file + ": " + object.Path() +
                         "/TextLabel: the font cannot be opened: " + measure.FontPath().string());
        return;
      }
      if (block->width <= rect.width + 0.5f && block->height <= rect.height + 0.5f) continue;
      std::string which = s.language.empty()
                              ? std::string()
                              : " (" + s.language + ", text " + std::to_string(s.id) + ")";
      errors.push_back(scene.file + ": " + object.Path() + "/TextLabel.text" + which + ": " +
                       Quote(s.text) + " needs " + std::to_string(block->width) + " x " +
                       std::to_string(block->height) + " in " + std::to_string(block->lines) +
                       (block->lines == 1 ? " line" : " lines") + " at size " +
                       Figure(label->fontSize) + ", its rect is " + Figure(rect.width) + " x " +
                       Figure(rect.height));
    }
  };
  for (const auto& root : scene.roots) walk(*root);
}

void CheckGlyphs(const std::string& logical, const std::map<int32_t, std::string>& table,
                 engine::sdl::LabelMeasure& measure, std::vector<std::string>& errors) {
  for (const auto& [id, text] : table) {
    std::vector<char32_t> reported;
    for (size_t i = 0; i < text.size();) {
      size_t start = i;
      char32_t cp = engine::sdl::DecodeUtf8(text, i);
      if (!Drawn(cp) || (measure.HasGlyph(cp, false) && measure.HasGlyph(cp, true))) continue;
      if (std::find(reported.begin(), reported.end(), cp) != reported.end()) continue;
      reported.push_back(cp);
      errors.push_back(logical + ": text " + std::to_string(id) + ": " + CodePoint(cp) + " '" +
                       text.substr(start, i - start) + "' is not in the font " +
                       measure.FontPath().filename().string() + " (it would draw as an empty box)");
    }
  }
}

}  // namespace escape::content_rules
