// Names and values of the progress enumerations, as scene files and the save file use them.
#include "game/progress/progress_enums.h"

#include <gtest/gtest.h>

using namespace escape;

namespace {

// Checks the lookup between enumerator names and numbers in both directions: an unknown name gives
// an empty optional, and a value without a name is written as its digits.
TEST(ProgressEnums, NumberedMembersMapToTheirValues) {
  EXPECT_EQ(engine::EnumFromName<ItemTypes>("Item001"), ItemTypes::START);
  EXPECT_EQ(static_cast<int>(*engine::EnumFromName<ItemTypes>("Item050")), 49);
  EXPECT_EQ(static_cast<int>(*engine::EnumFromName<ItemTypes>("None")), -1);
  EXPECT_EQ(static_cast<int>(*engine::EnumFromName<ItemTypes>("MAX")), 100);
  // Numbering starts at 001 for value 0, so each number is one above its value.
  EXPECT_EQ(static_cast<int>(*engine::EnumFromName<LogicFlags>("LogicFlag007")), 6);
  EXPECT_EQ(static_cast<int>(*engine::EnumFromName<LogicFlags>("Max")), 200);
  // Names are case-sensitive: LogicFlags spells it Max, ItemTypes MAX.
  EXPECT_FALSE(engine::EnumFromName<LogicFlags>("MAX").has_value());
  EXPECT_FALSE(engine::EnumFromName<ItemTypes>("Item051").has_value());
}

TEST(ProgressEnums, TheSharedValueZeroIsNamedAfterTheFirstMember) {
  EXPECT_EQ(engine::EnumName(ItemTypes::START), "Item001");
  EXPECT_EQ(engine::EnumName(LogicFlags::START), "LogicFlag001");
  EXPECT_EQ(engine::EnumName(static_cast<LogicStatus>(14)), "14");
}

}  // namespace
