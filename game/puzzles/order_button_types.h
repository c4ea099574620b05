// The identities of an order puzzle's buttons.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/data/enum_info.h"

namespace escape {

enum class OrderButtonTypes : int32_t {
  None = 0,  // a place of the sequence not yet entered
  OrderButton1 = 1,
  OrderButton2 = 2,
  OrderButton3 = 3,
  OrderButton4 = 4,
  OrderButton5 = 5,
  OrderButton6 = 6,
  OrderButton7 = 7,
  OrderButton8 = 8,
  OrderButton9 = 9,
  OrderButton10 = 10,
};

}  // namespace escape

template <>
struct engine::EnumInfo<escape::OrderButtonTypes> {
  static const std::vector<EnumMember<escape::OrderButtonTypes>>& Members();
};
