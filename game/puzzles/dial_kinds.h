// The six dial kinds: what a position changes (tint, picture, letter, position, rotation, scale).
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "game/puzzles/logic_base_button.h"

namespace escape {

// Tint of colorImage to colors[position].
class ColorLogicButton : public LogicBaseButton {
 public:
  static constexpr std::string_view kTypeName = "ColorLogicButton";
  template <class Self, class B>
  static void Describe(B& t) {
    LogicBaseButton::Describe<Self>(t);
    t.Field("colorImage", &Self::colorImage).Required();
    t.Field("colors", &Self::colors);
  }
  engine::Link<engine::Image> colorImage;
  std::vector<engine::Color> colors;
  int GetMaxIndex() const override { return static_cast<int>(colors.size()); }
  void Show() override;
};

// Picture of buttonImage to sprites[position].
class ImageLogicButton : public LogicBaseButton {
 public:
  static constexpr std::string_view kTypeName = "ImageLogicButton";
  template <class Self, class B>
  static void Describe(B& t) {
    LogicBaseButton::Describe<Self>(t);
    t.Field("sprites", &Self::sprites);
    t.Field("buttonImage", &Self::buttonImage).Required();
  }
  std::vector<engine::SpriteRef> sprites;
  engine::Link<engine::Image> buttonImage;
  int GetMaxIndex() const override { return static_cast<int>(sprites.size()); }
  void Show() override;
};

// Text of letterText to letters[position].
class LetterLogicButton : public LogicBaseButton {
 public:
  static constexpr std::string_view kTypeName = "LetterLogicButton";
  template <class Self, class B>
  static void Describe(B& t) {
    LogicBaseButton::Describe<Self>(t);
    t.Field("letterText", &Self::letterText).Required();
    t.Field("letters", &Self::letters);
  }
  engine::Link<engine::TextLabel> letterText;
  std::vector<std::string> letters;
  int GetMaxIndex() const override { return static_cast<int>(letters.size()); }
  void Show() override;
};

// Local position of targetTransform to movePositions[position] (z is ignored on the canvas).
class MoveLogicButton : public LogicBaseButton {
 public:
  static constexpr std::string_view kTypeName = "MoveLogicButton";
  template <class Self, class B>
  static void Describe(B& t) {
    LogicBaseButton::Describe<Self>(t);
    t.Field("targetTransform", &Self::targetTransform).Required();
    t.Field("movePositions", &Self::movePositions);
  }
  engine::Link<engine::GameObject> targetTransform;
  std::vector<engine::Vec3> movePositions;
  int GetMaxIndex() const override { return static_cast<int>(movePositions.size()); }
  void Show() override;
};

// World rotation of targetTransform to the Euler angles degrees[position] (z, then x, then y).
// The canvas composes nested rects' turns by adding their angles, so the local rotation set is the
// wanted one minus the ancestors' rotations: exact for turns in the canvas plane under evenly
// scaled parents, an approximation for tilts.
class RoundLogicButton : public LogicBaseButton {
 public:
  static constexpr std::string_view kTypeName = "RoundLogicButton";
  template <class Self, class B>
  static void Describe(B& t) {
    LogicBaseButton::Describe<Self>(t);
    t.Field("targetTransform", &Self::targetTransform).Required();
    t.Field("degrees", &Self::degrees);
  }
  engine::Link<engine::GameObject> targetTransform;
  std::vector<engine::Vec3> degrees;
  int GetMaxIndex() const override { return static_cast<int>(degrees.size()); }
  void Show() override;
};

// Local scale of targetTransform to scales[position] (z is ignored on the canvas).
class ScaleLogicButton : public LogicBaseButton {
 public:
  static constexpr std::string_view kTypeName = "ScaleLogicButton";
  template <class Self, class B>
  static void Describe(B& t) {
    LogicBaseButton::Describe<Self>(t);
    t.Field("targetTransform", &Self::targetTransform).Required();
    t.Field("scales", &Self::scales);
  }
  engine::Link<engine::GameObject> targetTransform;
  std::vector<engine::Vec3> scales;
  int GetMaxIndex() const override { return static_cast<int>(scales.size()); }
  void Show() override;
};

}  // namespace escape
