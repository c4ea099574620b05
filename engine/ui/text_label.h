// Text label: a string drawn inside its object's rect.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class TextLabel final : public Component {
 public:
  static constexpr std::string_view kTypeName = "TextLabel";
  enum class Align { Left, Center, Right };
  enum class VerticalAlign { Top, Middle, Bottom };

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("text", &Self::text);
    t.Field("fontSize", &Self::fontSize);
    t.Field("color", &Self::color);
    t.Field("align", &Self::align);
    t.Field("verticalAlign", &Self::verticalAlign);
    t.Field("wrap", &Self::wrap);
    t.Field("bold", &Self::bold);
    t.Field("enabled", &Self::enabled);
  }

  std::string text;  // UTF-8; "\n" breaks a line
  float fontSize = 32;
  Color color{0.1f, 0.1f, 0.1f, 1};
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = true;  // wrap at the rect's width
  bool bold = false;
  bool enabled = true;
  // Letters shown, for text animations; -1 shows all. Not configured.
  int visibleLetters = -1;
  float letterOffsetY = 0;  // per-letter entrance offset of the newest letter, canvas units
};

}  // namespace engine
