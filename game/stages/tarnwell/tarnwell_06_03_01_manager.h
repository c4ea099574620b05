// View 6-3-1, the printer's trays: load the paper at the back, take the print from the front.
#pragma once

#include "game/rooms/base_room_manager.h"
#include "game/rooms/parameters.h"

namespace escape {

// With got = getCloth4Param's item got, printed = LogicFlag020 clear, used = useWoodParam used.
// Picture: got -> useWoodParam's before-picture (empty trays again); else printed ->
// getCloth4Param's before-picture; else used -> useWoodParam's after-picture; else its
// before-picture. The pick-up hotspot shows exactly when printed, used and not got; the use
// hotspot exactly while not used. Either hotspot may be left unset.
class Tarnwell_06_03_01_Manager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Tarnwell_06_03_01_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("useWoodParam", &Self::useWoodParam).Required();
    t.Field("getCloth4Param", &Self::getCloth4Param).Required();
  }

  UseParameter useWoodParam;
  GetParameter getCloth4Param;

  void UpdateScreen() override;
  virtual void UseItem(EventButton* eventButton);
  virtual void GetItem(EventButton* eventButton);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace escape
