// The room fixture with Ombrey's stage scripts registered, and shortcuts their tests share.
#pragma once

#include <initializer_list>
#include <string>

#include "game/progress/progress_enums.h"
#include "tests/unit/rooms/room_fixture.h"

namespace testing_support {

class OmbreyFixture : public RoomFixture {
 public:
  // Makes the view current, as an arrow or a zoom would.
  void Move(const std::string& view);
  // Leaves for view 01 and enters the view again, so it redraws from progress.
  void Reenter(const std::string& view);
  // Saves the items as used up (as if they had been carried and used), without any tap.
  void MarkUsed(std::initializer_list<escape::ItemTypes> items);
  void MarkClear(escape::LogicFlags flag);
  // Selects the carried item and taps the hotspot with it; false when nothing took the tap.
  bool UseOn(escape::ItemTypes item, const std::string& hotspot);
};

}  // namespace testing_support
