// The room fixture with Tarnwell's stage scripts registered, and shortcuts their tests share.
#include "tests/unit/stages/tarnwell/tarnwell_fixture.h"

#include "game/rooms/room_manager.h"

namespace testing_support {

TarnwellFixture::TarnwellFixture() = default;

void TarnwellFixture::Move(const std::string& view) {
  escape::RoomManager::Instance()->MoveRoom(View(view)->GetComponent<escape::Room>());
}

void TarnwellFixture::MarkUsed(std::initializer_list<escape::ItemTypes> items) {
  for (escape::ItemTypes item : items) Data().SaveItemStatus(item, escape::ItemStatus::Used);
}

void TarnwellFixture::MarkClear(escape::LogicFlags flag) {
  Data().SaveFlagStatus(flag, escape::LogicStatus::Clear);
}

}  // namespace testing_support
