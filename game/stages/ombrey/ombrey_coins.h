// Wick's toll: the three pennies of the bridge, shared by the river bank's views.
#pragma once

#include "game/progress/progress_enums.h"

namespace escape {

// Item011, Item012 and Item013: copper, silver and brass.
inline constexpr ItemTypes kWickPennies[] = {ItemTypes::Item011, ItemTypes::Item012,
                                             ItemTypes::Item013};

// Whether all three pennies are used: the barrier is up.
bool TollPaid();

}  // namespace escape
