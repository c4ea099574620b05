// A button that opens the maker's page of apps in the platform's app store.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace escape {

// OnClicked opens androidURL on Android and iosURL on iOS, unless it is empty; no sound. Both
// default to the maker's pages (game/services/store_pages.h).
class OtherAppButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "OtherAppButton";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("androidURL", &Self::androidURL);
    t.Field("iosURL", &Self::iosURL);
    t.Tap("OnClicked", &Self::OnClicked);
  }

  OtherAppButton();

  std::string androidURL;
  std::string iosURL;

  void OnClicked();
};

}  // namespace escape
