// Placeholder use for the shell's stand-in views: the selected item opens something on the view.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "game/progress/progress_enums.h"
#include "game/rooms/anime_parameter.h"

namespace escape {

// On a view object with its picture (Image). `hotspot` is a child with a Button bound to
// OnClicked. A tap with `item` selected uses it up, sets `flag` Clear, plays the animation on
// the view's picture (controls locked) and redraws; with `clearsStage` it then saves the stage's
// cleared mark and opens the clear dialog. Any other tap does nothing. Stands in until the stage
// rooms use the real use behaviours.
class PlaceholderUse : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "PlaceholderUse";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("item", &Self::item).Required();
    t.Field("flag", &Self::flag).Required();
    t.Field("hotspot", &Self::hotspot).Required();
    t.Field("beforeSprite", &Self::beforeSprite);
    t.Field("afterSprite", &Self::afterSprite);
    t.Field("useSound", &Self::useSound);
    t.Field("animation", &Self::animation);
    t.Field("clearsStage", &Self::clearsStage);
    t.Tap("OnClicked", &Self::OnClicked);
  }

  ItemTypes item = ItemTypes::None;
  LogicFlags flag = LogicFlags::None;
  engine::Link<engine::GameObject> hotspot;
  engine::SpriteRef beforeSprite;
  engine::SpriteRef afterSprite;
  std::string useSound = "correct";
  AnimeParameterList animation;
  bool clearsStage = false;

  void OnClicked();

 protected:
  void OnEnable() override;

 private:
  void Redraw();
  engine::Routine Animate();
};

}  // namespace escape
