// Pictures that follow a chain of used items, shared by Ombrey's kitchen views.
#pragma once

#include <initializer_list>

#include "game/progress/progress_enums.h"

namespace escape {

// 1 + the index of the last item of `chain` that is used, 0 when none is: the picture number of a
// view whose pictures add one thing per item of the chain.
int HighestUsed(std::initializer_list<ItemTypes> chain);

}  // namespace escape
