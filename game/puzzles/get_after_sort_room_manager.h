// A sort puzzle view whose solve uncovers an item to pick up in place of the plates.
#pragma once

#include "game/puzzles/sort_room_manager.h"
#include "game/rooms/get_parameter.h"

namespace escape {

// Not solved: defaultSprite with the plates. Solved: the plates hidden and getParam's before or
// after picture by whether the item was ever got. GetButton shows exactly when the picture chosen
// is getParam.BeforeSprite (before the solve only where defaultSprite is that same picture).
class GetAfterSortRoomManager : public SortRoomManager {
 public:
  static constexpr std::string_view kTypeName = "GetAfterSortRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    SortRoomManager::Describe<Self>(t);
    t.Field("getParam", &Self::getParam).Required();
  }

  GetParameter getParam;

  void UpdateScreen() override;
  // GetButton's handler: ClickGetButton(getParam).
  virtual void GetItem(EventButton* eventButton);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace escape
