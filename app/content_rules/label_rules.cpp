// Labels: every text, in every language, inside its rect as the renderer lays it out, and every
// letter of the text tables in the font.
#include <functional>
#include <set>

#include "app/content_rules/canvas_box.h"
#include "app/content_rules/scene_rules.h"
#include "engine/backends/sdl/label_measure.h"
#include "engine/backends/sdl/utf8.h"
#include "engine/ui/text_label.h"
#include "game/hints/hint_dialog.h"
#include "game/localization/localized_text.h"
#include "game/progress/original_manager.h"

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

// Each letter of `text` the font lacks, once, prefixed by `where`.
void ReportMissing(const std::string& where, const std::string& text,
                   engine::sdl::LabelMeasure& measure, std::vector<std::string>& errors) {
  std::vector<char32_t> reported;
  for (size_t i = 0; i < text.size();) {
    size_t start = i;
    char32_t cp = engine::sdl::DecodeUtf8(text, i);
    // Bytes that are not UTF-8 decode as U+FFFD; the text-table check names their file and line.
    bool notUtf8 = cp == 0xFFFD && text.compare(start, i - start, "\xEF\xBF\xBD") != 0;
    if (notUtf8) continue;
    if (!Drawn(cp) || (measure.HasGlyph(cp, false) && measure.HasGlyph(cp, true))) continue;
    if (std::find(reported.begin(), reported.end(), cp) != reported.end()) continue;
    reported.push_back(cp);
    errors.push_back(where + ": " + CodePoint(cp) + " '" + text.substr(start, i - start) +
                     "' is not in the font " + measure.FontPath().filename().string() +
                     " (it would draw as an empty box)");
  }
}

// A text shown by a label: in a language with its id, or as written in the scene.
struct Shown {
  std::string language;  // empty: the label's own text
  int32_t id = 0;
  std::string text;
  const char* role = "";  // ", a hint" for texts the hint dialog puts there
};

// The window scales a label is laid out at: the canvas itself, and phones 1080 and 1440 wide
// (the font's pixel size and the wrap width are rounded at each, so a tight fit can differ).
constexpr float kScales[] = {1.0f, 1.5f, 2.0f};

void CheckOne(const LoadedScene& scene, const GameObject& object, const engine::TextLabel& label,
              const Shown& s, engine::sdl::LabelMeasure& measure,
              std::vector<std::string>& errors) {
  const PlacedRect rect = Place(object);
  const float rectScale = rect.height / std::max(1.0f, object.Rect().size.y);
  for (float scale : kScales) {
    const int pixelSize = static_cast<int>(std::lround(label.fontSize * rectScale * scale));
    if (pixelSize < 1) return;
    const float width = rect.width * scale, height = rect.height * scale;
    const int wrapWidth = label.wrap ? std::max(1, static_cast<int>(width)) : 0;
    auto block = measure.Measure(s.text, pixelSize, label.bold, wrapWidth);
    if (!block) {
      errors.push_back(scene.file + ": " + object.Path() +
                       "/TextLabel: the font cannot be opened: " + measure.FontPath().string());
      return;
    }
    if (block->width <= width + 0.5f && block->height <= height + 0.5f) continue;
    const std::string which =
        s.language.empty() ? std::string()
                           : " (" + s.language + ", text " + std::to_string(s.id) + s.role + ")";
    const std::string at = scale == 1.0f ? "" : " at " + Figure(scale) + "x scale";
    errors.push_back(scene.file + ": " + object.Path() + "/TextLabel.text" + which + ": " +
                     Quote(s.text) + " needs " + Figure(block->width / scale) + " x " +
                     Figure(block->height / scale) + " in " + std::to_string(block->lines) +
                     (block->lines == 1 ? " line" : " lines") + " at size " +
                     Figure(label.fontSize) + at + ", its rect is " + Figure(rect.width) + " x " +
                     Figure(rect.height));
    return;
  }
}

}  // namespace

void CheckLabelsFit(const LoadedScene& scene, const LanguageTexts& texts,
                    engine::sdl::LabelMeasure& measure, std::vector<std::string>& errors) {
  std::function<void(const GameObject&)> walk = [&](const GameObject& object) {
    for (const GameObject* child : object.Children()) walk(*child);
    const auto* label = object.GetComponent<engine::TextLabel>();
    if (!label) return;
    if (const auto* localized = object.GetComponent<LocalizedText>()) {
      for (const auto& [language, table] : texts) {
        auto it = table.find(localized->textId);
        if (it != table.end())
          CheckOne(scene, object, *label, {language, localized->textId, it->second}, measure,
                   errors);
      }
    } else if (!label->text.empty()) {
      CheckOne(scene, object, *label, {"", 0, label->text}, measure, errors);
      ReportMissing(scene.file + ": " + object.Path() + "/TextLabel.text", label->text, measure,
                    errors);
    }
  };
  for (const auto& root : scene.roots) walk(*root);

  // The hint dialog's labels show the stage's hints and answers.
  const HintDialog* dialog = nullptr;
  const OriginalManager* original = nullptr;
  for (const auto& root : scene.roots) {
    if (!dialog) dialog = root->GetComponentInChildren<HintDialog>(true);
    if (!original) original = root->GetComponentInChildren<OriginalManager>(true);
  }
  if (!dialog || !original) return;
  const engine::TextLabel* labels[] = {dialog->hintText.Get(), dialog->answerText.Get()};
  std::set<std::pair<int, int32_t>> checked;
  std::vector<std::vector<int32_t>> messages = original->EveryHintMessage();
  messages.push_back({HintDialog::kErrorTextId});  // shown when no video could be played
  for (const std::vector<int32_t>& message : messages) {
    for (size_t i = 0; i < message.size() && i < 2; ++i) {
      if (!labels[i] || !checked.insert({static_cast<int>(i), message[i]}).second) continue;
      for (const auto& [language, table] : texts) {
        auto it = table.find(message[i]);
        if (it == table.end()) continue;
        CheckOne(scene, *labels[i]->gameObject(), *labels[i],
                 {language, message[i], it->second, i == 0 ? ", a hint" : ", an answer"}, measure,
                 errors);
      }
    }
  }
}

void CheckGlyphs(const std::string& logical, const std::map<int32_t, std::string>& table,
                 engine::sdl::LabelMeasure& measure, std::vector<std::string>& errors) {
  for (const auto& [id, text] : table)
    ReportMissing(logical + ": text " + std::to_string(id), text, measure, errors);
}

}  // namespace escape::content_rules
