// The identities of an order puzzle's buttons.
#include "game/puzzles/order_button_types.h"

using escape::OrderButtonTypes;

// Pairs each OrderButtonTypes value with its name, so that engine code can translate between the
// two. The table is a function-local static, built on the first call and returned by reference
// afterwards. A new enumerator needs its own row here.
const std::vector<engine::EnumMember<OrderButtonTypes>>&
engine::EnumInfo<OrderButtonTypes>::Members() {
  static const std::vector<EnumMember<OrderButtonTypes>> members = {
      {"None", OrderButtonTypes::None},
      {"OrderButton1", OrderButtonTypes::OrderButton1},
      {"OrderButton2", OrderButtonTypes::OrderButton2},
      {"OrderButton3", OrderButtonTypes::OrderButton3},
      {"OrderButton4", OrderButtonTypes::OrderButton4},
      {"OrderButton5", OrderButtonTypes::OrderButton5},
      {"OrderButton6", OrderButtonTypes::OrderButton6},
      {"OrderButton7", OrderButtonTypes::OrderButton7},
      {"OrderButton8", OrderButtonTypes::OrderButton8},
      {"OrderButton9", OrderButtonTypes::OrderButton9},
      {"OrderButton10", OrderButtonTypes::OrderButton10},
  };
  return members;
}
