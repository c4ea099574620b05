// A person who must be talked to before they take an item.
#pragma once

#include "game/rooms/use_room_manager.h"

namespace escape {

// Drawn as UseRoomManager, then: talkButton until talked (talkFlag Clear); after talking the
// speech balloon and the use hotspot until the use. The balloon hides as the use animation
// starts.
class UseAfterTalkManager : public UseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "UseAfterTalkManager";

  template <class Self, class B>
  static void Describe(B& t) {
    UseRoomManager::Describe<Self>(t);
    t.Field("talkButton", &Self::talkButton).Required();
    t.Field("talkFlag", &Self::talkFlag).Required();
    t.Field("balloon", &Self::balloon).Required();
  }

  engine::Link<EventButton> talkButton;
  LogicFlags talkFlag = LogicFlags::LogicFlag001;
  engine::Link<engine::GameObject> balloon;

  void UpdateScreen() override;
  void OnAnimeStart() override;
  // talkButton's handler: its sound, talkFlag saved Clear, then a redraw at once (no animation).
  virtual void Talk(EventButton* eventButton);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace escape
