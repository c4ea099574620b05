// A tappable hotspot that tells its subscribed room behaviours about each tap.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"

namespace escape {

// Sits on a hotspot object next to an engine Button whose onClick binds OnClicked. It plays no
// sound itself: the listening behaviour plays clickSound, so a hotspot nobody listens to (a
// hotspot of an inactive view) stays silent.
class EventButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "EventButton";
  using ClickHandler = engine::Callback<EventButton*>;

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("clickSound", &Self::clickSound);
    t.Tap("OnClicked", &Self::OnClicked);
  }

  // Subscribed by view behaviours while their view is active; called in subscription order.
  engine::CallbackList<EventButton*> Clicked;
  std::string clickSound;  // sound group the listener plays for this hotspot; empty = silent

  const std::string& ClickSound() const { return clickSound; }

  // Tap handler: raises Clicked with this hotspot.
  void OnClicked();
};

}  // namespace escape
