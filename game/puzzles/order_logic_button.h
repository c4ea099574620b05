// One button of an order puzzle: a tap tells the puzzle's view which button was pressed.
#pragma once

#include <string>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "game/puzzles/order_button_types.h"

namespace escape {

class OrderLogicButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "OrderLogicButton";
  using ClickHandler = engine::Callback<OrderButtonTypes>;

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("buttonType", &Self::buttonType).Required();
    t.Field("clickSound", &Self::clickSound);
    t.Tap("OnClicked", &Self::OnClicked);
  }

  OrderButtonTypes buttonType = OrderButtonTypes::None;
  std::string clickSound = "input";
  // Subscribed by the puzzle's view while it is active.
  engine::CallbackList<OrderButtonTypes> Clicked;

  OrderButtonTypes ButtonType() const { return buttonType; }

  // Tap handler: the sound (restarted), then Clicked with buttonType.
  void OnClicked();
};

}  // namespace escape
