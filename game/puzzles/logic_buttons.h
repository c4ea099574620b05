// The buttons of a logic puzzle: the dials of every kind and the check button.
#pragma once

#include <string>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "game/progress/progress_enums.h"

namespace escape {

// A dial of a dial puzzle: each tap advances it to its next position and redraws it.
// Abstract; the kinds differ in their configured array and in what Show changes. The position
// lives in memory only: 0 when the object first runs, wiped by the check button once per
// game-screen visit, otherwise kept across views.
class LogicBaseButton : public engine::Component {
 public:
  // Names the abstract base in reference errors; only the kinds are registered.
  static constexpr std::string_view kTypeName = "LogicBaseButton";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("currentIndex", &Self::currentIndex);
    t.Field("clickSound", &Self::clickSound);
    t.Tap("OnClicked", &Self::OnClicked);
  }

  int currentIndex = 0;
  std::string clickSound = "input";

  int CurrentIndex() const { return currentIndex; }

  // Tap handler: the sound (restarted), the next position (wrapping to 0), then Show.
  virtual void OnClicked();
  // Position 0, then Show.
  void ResetInput();
  // Number of positions: the length of the kind's array.
  virtual int GetMaxIndex() const = 0;
  // Draws the current position; a position outside the array (empty content) draws nothing.
  virtual void Show() = 0;

 protected:
  // Position 0 without a redraw.
  void Start() override { currentIndex = 0; }
  // Whether currentIndex names an entry of an array of `size`.
  bool InRange(size_t size) const {
    return currentIndex >= 0 && static_cast<size_t>(currentIndex) < size;
  }
};

// The six dial kinds: what a position changes (tint, picture, letter, position, rotation, scale).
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

// The check button of a dial puzzle: compares the dials with the answer and marks the solve.
// An accepted answer needs every needUsedItems entry Used, every needClearLogics entry Clear and
// each dial at its answer; it plays correctSound, saves logicFlag Clear and notifies Corrected.
// Anything else plays incorrectSound and changes nothing. The check does not look at whether the
// flag is already Clear: each accepted tap saves and notifies again (the views hide the inputs).
class LogicCheckBaseButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "LogicCheckBaseButton";
  using CorrectHandler = engine::Callback<>;

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("logicFlag", &Self::logicFlag).Required();
    t.Field("buttons", &Self::buttons);
    t.Field("answers", &Self::answers);
    t.Field("correctSound", &Self::correctSound);
    t.Field("incorrectSound", &Self::incorrectSound);
    t.Field("needUsedItems", &Self::needUsedItems);
    t.Field("needClearLogics", &Self::needClearLogics);
    t.Tap("OnClicked", &Self::OnClicked);
  }

  // Subscribed by the puzzle's view while it is active; raised once per accepted answer.
  engine::CallbackList<> Corrected;
  LogicFlags logicFlag = LogicFlags::LogicFlag001;     // the solve; also the key of the input wipe
  std::vector<engine::Link<LogicBaseButton>> buttons;  // the dials, in answer order
  std::vector<int> answers;  // required position of each dial; extra entries are ignored
  std::string correctSound = "correct";
  std::string incorrectSound = "incorrect";
  std::vector<ItemTypes> needUsedItems;
  std::vector<LogicFlags> needClearLogics;

  // Tap handler: the answer check.
  virtual void OnClicked();
  // Called by the owning view on each activation: the first time after the game screen was
  // shown (DataManager::NeedReset) every dial goes back to 0 and is redrawn; later calls keep
  // what the player entered.
  virtual void ResetInput();
  // Prerequisites met and every dial at its answer. A missing dial or answer entry (a content
  // error) counts as wrong.
  bool IsAnswerAccepted() const;
};

}  // namespace escape
