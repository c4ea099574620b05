// A dial of a dial puzzle: each tap advances it to its next position and redraws it.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace escape {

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

}  // namespace escape
