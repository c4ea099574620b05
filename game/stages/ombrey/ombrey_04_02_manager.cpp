// View 4-2, Nan Tansy on her porch: woken by the stew, she wants her ball of wool.
#include "game/stages/ombrey/ombrey_04_02_manager.h"

#include "engine/core/log.h"
#include "game/progress/data_manager.h"
#include "game/rooms/escape_game_utils.h"

namespace escape {

void Ombrey_04_02_Manager::Talk(EventButton* eventButton) {
  PlayHotspotSound(eventButton);
  DataManager::Instance()->SaveFlagStatus(talkFlag, LogicStatus::Clear);
  if (talkAnimeTimes.size() < talkAnimeSprites.size()) {
    // A content error, logged: the talk still counts, without its frames.
    engine::Log::Error(DebugName() + ": talkAnimeTimes is shorter than talkAnimeSprites");
    StartAnimation({});
    return;
  }
  StartAnimation(EscapeGameUtils::CreateAnimeParam(talkAnimeSprites, talkAnimeTimes));
}

void Ombrey_04_02_Manager::UpdateScreen() {
  UseAfterTalkManager::UpdateScreen();
  const DataManager* data = DataManager::Instance();
  SetShown(talkButton, data->UsedItem(ItemTypes::Item006) && !data->IsClearFlag(talkFlag));
}

}  // namespace escape
