// What lies on a plate of room 6 or in a record slot of room 7, drawn in the room's view.
#pragma once

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "game/progress/progress_enums.h"

namespace escape {

// Once `solved`, the image is hidden (the room's after-picture shows the final arrangement).
// Otherwise v = the item number held by `place` (0 = empty): the image shows exactly when v is
// not 0, with sprites[v - first], `first` being the number of the item that selects entry 0. A
// value outside the array hides the image. An unset image is skipped.
void ShowPlacedItem(const engine::Link<engine::Image>& image,
                    const std::vector<engine::SpriteRef>& sprites, LogicFlags place, bool solved,
                    ItemTypes first);

}  // namespace escape
