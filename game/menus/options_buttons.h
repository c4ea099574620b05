// The title's options button (hidden: the title offers no options) and the options' close button.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"

namespace escape {

class TitleManager;

// Before the first frame it hides its own object, always: the title shows no options button.
// OnClicked (should the scene show it again) plays "button" and opens the options dialog.
class OptionsOpenButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "OptionsOpenButton";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Tap("OnClicked", &Self::OnClicked);
  }

  engine::Link<TitleManager> titleManager;  // found at creation by the tag "Title"

  void OnClicked();

 protected:
  void Awake() override;
  void Start() override;
};

// OnClicked plays "cancel" and hides `optionDialog`.
class OptionsCloseButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "OptionsCloseButton";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("optionDialog", &Self::optionDialog).Required();
    t.Tap("OnClicked", &Self::OnClicked);
  }

  engine::Link<engine::GameObject> optionDialog;

  void OnClicked();
};

}  // namespace escape
