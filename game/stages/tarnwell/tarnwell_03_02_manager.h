// View 3-2, the bookshelf: loose books slide aside to show an envelope; the little box above.
#pragma once

#include "engine/ui/image.h"
#include "game/puzzles/logic_behaviours.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/parameters.h"

namespace escape {

// The books are back in place on every entry (isBooksMoved is never saved); each tap of
// bookButton slides them aside or back. Picture: books in place -> closeSprite; moved and the
// envelope got -> offSprite; moved, envelope still there -> onSprite. The pick-up hotspot shows
// only while the books are moved and the envelope is not got. logicParam draws the box by its
// flag.
class Tarnwell_03_02_Manager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Tarnwell_03_02_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("closeSprite", &Self::closeSprite);
    t.Field("onSprite", &Self::onSprite);
    t.Field("offSprite", &Self::offSprite);
    t.Field("bookButton", &Self::bookButton).Required();
    t.Field("getParam", &Self::getParam).Required();
    t.Field("logicParam", &Self::logicParam).Required();
    t.Field("isBooksMoved", &Self::isBooksMoved);
  }

  engine::SpriteRef closeSprite;
  engine::SpriteRef onSprite;
  engine::SpriteRef offSprite;
  engine::Link<EventButton> bookButton;
  GetParameter getParam;
  LogicParameter logicParam;
  bool isBooksMoved = false;  // run-time state: false on every entry

  void UpdateScreen() override;
  // bookButton's handler: its sound, the books the other way, a redraw.
  virtual void TapBooks(EventButton* eventButton);
  // The pick-up hotspot's handler: ClickGetButton(getParam).
  virtual void GetEnvelop(EventButton* eventButton);

 protected:
  // Replaces the base refresh: the books go back first.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace escape
