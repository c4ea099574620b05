// The cross-promotion's confirmation dialog, which leads to the maker's page of apps.
#pragma once

#include "engine/core/component.h"

namespace escape {

// On the dialog's own object (which starts hidden). Its close button is wired in the scene.
class ConfirmDialogManager : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "ConfirmDialogManager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Tap("OpenGameURL", &Self::OpenGameURL);
  }

  // Shows the dialog; `type` is not used, every type shows the same dialog.
  void ShowDialog(int type);
  // Opens the maker's developer page in the Android app store; the dialog stays as it is.
  void OpenGameURL();
};

}  // namespace escape
