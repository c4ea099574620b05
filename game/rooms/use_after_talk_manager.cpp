// A person who must be talked to before they take an item.
#include "game/rooms/use_after_talk_manager.h"

#include "game/progress/data_manager.h"

namespace escape {

namespace {
// Puts a conversation in front of a use: Talk saves talkFlag, and UpdateScreen reads it back to
// swap the talk hotspot for the balloon and the use hotspot.
EventButton::ClickHandler TalkHandler(UseAfterTalkManager* self) {
  return EventButton::ClickHandler::Of<&UseAfterTalkManager::Talk>(self);
}
}  // namespace

void UseAfterTalkManager::OnEnable() {
  UseRoomManager::OnEnable();
  AddClickHandler(talkButton.Get(), TalkHandler(this));
}

void UseAfterTalkManager::OnDisable() {
  UseRoomManager::OnDisable();
  RemoveClickHandler(talkButton.Get(), TalkHandler(this));
}

void UseAfterTalkManager::Talk(EventButton* eventButton) {
  PlayHotspotSound(eventButton);
  DataManager::Instance()->SaveFlagStatus(talkFlag, LogicStatus::Clear);
  // Must follow the save, because the redraw reads talkFlag.
  UpdateScreen();
}

void UseAfterTalkManager::OnAnimeStart() { SetShown(balloon, false); }

void UseAfterTalkManager::UpdateScreen() {
  UseRoomManager::UpdateScreen();
  const bool talked = DataManager::Instance()->IsClearFlag(talkFlag);
  const bool used = WasItemUsed(useParam);
  SetShown(talkButton, !talked);
  SetShown(balloon, talked && !used);
  // Overrides the base call, which shows UseButton whenever the use is not done, talked or not.
  SetShown(useParam.UseButton, talked && !used);
}

}  // namespace escape
