// Room 6, the study: the pets' three plates and the computer on the desk.
#pragma once

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "game/rooms/base_room_manager.h"

namespace escape {

// Picture: afterSprite once LogicFlag018 (the plates) is clear, else beforeSprite. pcImage
// (required) shows exactly when Item023 (the cable) is used: buttonSprite once LogicFlag019 (the
// login) is clear, else passwordSprite. Until the plates are solved, leftImage, centerImage and
// rightImage (required) show what lies on the plates (LogicFlag015, 016, 017), each picture
// array indexed by item number from Item015; once solved they are hidden.
class Tarnwell_06_Manager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Tarnwell_06_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("beforeSprite", &Self::beforeSprite);
    t.Field("afterSprite", &Self::afterSprite);
    t.Field("leftImage", &Self::leftImage).Required();
    t.Field("centerImage", &Self::centerImage).Required();
    t.Field("rightImage", &Self::rightImage).Required();
    t.Field("leftSprites", &Self::leftSprites);
    t.Field("centerSprites", &Self::centerSprites);
    t.Field("rightSprites", &Self::rightSprites);
    t.Field("pcImage", &Self::pcImage).Required();
    t.Field("passwordSprite", &Self::passwordSprite);
    t.Field("buttonSprite", &Self::buttonSprite);
  }

  engine::SpriteRef beforeSprite;
  engine::SpriteRef afterSprite;
  engine::Link<engine::Image> leftImage;
  engine::Link<engine::Image> centerImage;
  engine::Link<engine::Image> rightImage;
  std::vector<engine::SpriteRef> leftSprites;
  std::vector<engine::SpriteRef> centerSprites;
  std::vector<engine::SpriteRef> rightSprites;
  engine::Link<engine::Image> pcImage;
  engine::SpriteRef passwordSprite;
  engine::SpriteRef buttonSprite;

  void UpdateScreen() override;
  // One plate's image from its flag.
  virtual void showImages(const engine::Link<engine::Image>& image,
                          const std::vector<engine::SpriteRef>& sprites, LogicFlags flag);
};

}  // namespace escape
