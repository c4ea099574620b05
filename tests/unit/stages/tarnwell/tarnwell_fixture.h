// The room fixture with Tarnwell's stage scripts registered, and shortcuts their tests share.
#pragma once

#include <initializer_list>
#include <string>

#include "game/progress/progress_enums.h"
#include "tests/unit/rooms/room_fixture.h"

namespace testing_support {

class TarnwellFixture : public RoomFixture {
 public:
  TarnwellFixture();

  // Makes the view current, as an arrow or a zoom would.
  void Move(const std::string& view);
  // Saves the items as used up (as if they had been carried and used), without any tap.
  void MarkUsed(std::initializer_list<escape::ItemTypes> items);
  void MarkClear(escape::LogicFlags flag);
  // Number of routines the view's component T runs now.
  template <class T>
  size_t RoutinesOf(const std::string& view) {
    return engine->Routines().CountOf(View(view)->GetComponent<T>());
  }
};

}  // namespace testing_support
