// The room fixture with Ombrey's stage scripts registered, and shortcuts their tests share.
#include "tests/unit/stages/ombrey/ombrey_fixture.h"

#include "game/rooms/room_manager.h"

namespace testing_support {

void OmbreyFixture::Move(const std::string& view) {
  escape::RoomManager::Instance()->MoveRoom(View(view)->GetComponent<escape::Room>());
}

// Any stage opened for a test that calls this must contain a view 01.
void OmbreyFixture::Reenter(const std::string& view) {
  Move("01");
  Move(view);
}

// Writes progress only; a test enters the view afterwards to see the effect.
void OmbreyFixture::MarkUsed(std::initializer_list<escape::ItemTypes> items) {
  for (escape::ItemTypes item : items) Data().SaveItemStatus(item, escape::ItemStatus::Used);
}

void OmbreyFixture::MarkClear(escape::LogicFlags flag) {
  Data().SaveFlagStatus(flag, escape::LogicStatus::Clear);
}

// True means only that the tap was taken, not that the item was accepted.
bool OmbreyFixture::UseOn(escape::ItemTypes item, const std::string& hotspot) {
  Select(item);
  return TapView(hotspot);
}

}  // namespace testing_support
