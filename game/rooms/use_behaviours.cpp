// Room behaviours around using a carried item, side by side: plain, after a pick-up, after a
// use, after a talk, doors.
#include "game/rooms/use_behaviours.h"

#include "engine/core/engine.h"
#include "game/items/item_manager.h"
#include "game/progress/data_manager.h"
#include "game/progress/save_store.h"
#include "game/rooms/room.h"
#include "game/rooms/room_manager.h"
#include "game/sound/sound_manager.h"

namespace escape {

// Draws item-use views from saved progress and turns hotspot taps into progress, animation or a
// move. In the room behaviours OnEnable attaches the click handlers and OnDisable removes them; a
// tap goes to the shared ClickUseButton or ClickGetButton, or to a handler here that saves a flag
// or starts frames. UpdateScreen works out the picture and hotspots afresh from that progress.
// Derived behaviours that extend a redraw run the base step first and then adjust its result.
// PlaceholderUse stands apart: it does its own item check, save, animation and redraw.
void UseRoomManager::OnEnable() {
  BaseRoomManager::OnEnable();
  AddClickHandler(useParam.UseButton.Get(),
                  EventButton::ClickHandler::Of<&UseRoomManager::UseItem>(this));
}

void UseRoomManager::OnDisable() {
  RemoveClickHandler(useParam.UseButton.Get(),
                     EventButton::ClickHandler::Of<&UseRoomManager::UseItem>(this));
}

void UseRoomManager::UseItem(EventButton* eventButton) { ClickUseButton(useParam, eventButton); }

bool UseRoomManager::UsedUp() const { return DataManager::Instance()->UsedItem(useParam.ItemType); }

void UseRoomManager::UpdateScreen() {
  // With RemoveItem false the item's status may never become Used, so such a use needs UsedFlag to
  // count as done here.
  const bool used = WasItemUsed(useParam);
  ShowSprite(used ? useParam.AfterSprite : useParam.BeforeSprite);
  SetShown(useParam.UseButton, !used);
  SetShown(afterInputUI, used);
  SetShown(beforeInputUI, !used);
}

namespace {
using Handler = EventButton::ClickHandler;
}  // namespace

void UseAfterGetManager::OnEnable() {
  BaseRoomManager::OnEnable();
  AddClickHandler(getParam.GetButton.Get(), Handler::Of<&UseAfterGetManager::GetItem>(this));
  AddClickHandler(useParam.UseButton.Get(), Handler::Of<&UseAfterGetManager::UseItem>(this));
}

void UseAfterGetManager::OnDisable() {
  RemoveClickHandler(getParam.GetButton.Get(), Handler::Of<&UseAfterGetManager::GetItem>(this));
  RemoveClickHandler(useParam.UseButton.Get(), Handler::Of<&UseAfterGetManager::UseItem>(this));
}

void UseAfterGetManager::GetItem(EventButton* eventButton) {
  ClickGetButton(getParam, eventButton);
}

void UseAfterGetManager::UseItem(EventButton* eventButton) {
  ClickUseButton(useParam, eventButton);
}

void UseAfterGetManager::UpdateScreen() {
  const bool got = DataManager::Instance()->GotItem(getParam.ItemType);
  const bool used = WasItemUsed(useParam);
  // Order matters: got may still be true after the use, and checking it first would keep showing
  // the pick-up's picture.
  if (used) {
    ShowSprite(useParam.AfterSprite);
  } else {
    ShowSprite(got ? getParam.AfterSprite : getParam.BeforeSprite);
  }
  SetShown(getParam.GetButton, !got);
  SetShown(useParam.UseButton, got && !used);
}

namespace {
using Handler = EventButton::ClickHandler;
}  // namespace

void UseAfterUseManager::OnEnable() {
  BaseRoomManager::OnEnable();
  AddClickHandler(useParam1.UseButton.Get(), Handler::Of<&UseAfterUseManager::UseItem1>(this));
  AddClickHandler(useParam2.UseButton.Get(), Handler::Of<&UseAfterUseManager::UseItem2>(this));
}

void UseAfterUseManager::OnDisable() {
  RemoveClickHandler(useParam1.UseButton.Get(), Handler::Of<&UseAfterUseManager::UseItem1>(this));
  RemoveClickHandler(useParam2.UseButton.Get(), Handler::Of<&UseAfterUseManager::UseItem2>(this));
}

void UseAfterUseManager::UseItem1(EventButton* eventButton) {
  ClickUseButton(useParam1, eventButton);
}

void UseAfterUseManager::UseItem2(EventButton* eventButton) {
  ClickUseButton(useParam2, eventButton);
}

void UseAfterUseManager::UpdateScreen() {
  const bool used1 = WasItemUsed(useParam1);
  const bool used2 = WasItemUsed(useParam2);
  if (used2) {
    ShowSprite(useParam2.AfterSprite);
  } else {
    ShowSprite(used1 ? useParam1.AfterSprite : useParam1.BeforeSprite);
  }
  SetShown(useParam1.UseButton, !used1);
  // used1 gates the second hotspot: with neither use done only the first is offered, after the
  // first only this one, after both none.
  SetShown(useParam2.UseButton, used1 && !used2);
}

namespace {
// Shared by OnEnable and OnDisable so that the handler removed matches the one added.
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
  UpdateScreen();
}

void UseAfterTalkManager::OnAnimeStart() { SetShown(balloon, false); }

void UseAfterTalkManager::UpdateScreen() {
  // Runs first because it shows UseButton whenever the use is undone; the last line then hides it
  // again until talkFlag is Clear.
  UseRoomManager::UpdateScreen();
  const bool talked = DataManager::Instance()->IsClearFlag(talkFlag);
  const bool used = WasItemUsed(useParam);
  SetShown(talkButton, !talked);
  SetShown(balloon, talked && !used);
  SetShown(useParam.UseButton, talked && !used);
}

// Both stay hidden until a later UpdateScreen shows the one that matches the use.
void RoomUseItemImageManager::OnAnimeStart() {
  SetShown(beforeImage, false);
  SetShown(afterImage, false);
}

void RoomUseItemImageManager::UpdateScreen() {
  UseRoomManager::UpdateScreen();
  const bool used = WasItemUsed(useParam);
  SetShown(beforeImage, !used);
  SetShown(afterImage, used);
}

namespace {
EventButton::ClickHandler OpenHandler(DoorAfterUseRoomManager* self) {
  return EventButton::ClickHandler::Of<&DoorAfterUseRoomManager::Open>(self);
}
}  // namespace

// The base call keeps the use hotspot hooked, so this view answers two buttons: one uses the item,
// the other opens the door.
void DoorAfterUseRoomManager::OnEnable() {
  UseRoomManager::OnEnable();
  AddClickHandler(openButton.Get(), OpenHandler(this));
}

void DoorAfterUseRoomManager::OnDisable() {
  UseRoomManager::OnDisable();
  RemoveClickHandler(openButton.Get(), OpenHandler(this));
}

void DoorAfterUseRoomManager::Open(EventButton* eventButton) {
  PlayHotspotSound(eventButton);
  // Only replays frames: no item is checked and no progress is saved here. The move follows from
  // OnAnimeEnd.
  StartAnimation(useParam.AnimeParamList);
}

void DoorAfterUseRoomManager::OnAnimeEnd() { MoveTo(destinationRoom); }

void DoorAfterUseRoom2Manager::Open(EventButton* eventButton) {
  // The null check lets Open run without a button; the animation starts either way.
  SoundManager::Play(eventButton ? eventButton->clickSound : std::string());
  StartAnimation(animeOpen);
}

// Redraws on each enable, so a view that is entered again shows the state held in the flag.
void PlaceholderUse::OnEnable() { Redraw(); }

void PlaceholderUse::Redraw() {
  bool done = DataManager::Instance()->IsClearFlag(flag);
  // The view may lack an Image; the hotspot is still updated then.
  if (auto* image = GetComponent<engine::Image>())
    image->sprite = done ? afterSprite : beforeSprite;
  if (engine::GameObject* spot = hotspot.Get()) spot->SetActive(!done);
}

void PlaceholderUse::OnClicked() {
  if (ItemManager::Instance()->GetSelectedItem() != item) return;
  ItemManager::Instance()->RemoveItem(item);
  DataManager::Instance()->SaveFlagStatus(flag, LogicStatus::Clear);
  SoundManager::Play(useSound);
  // Item and flag are settled before the frames start, so if the view is deactivated midway the
  // next OnEnable still draws the after state.
  StartRoutine(Animate());
}

engine::Routine PlaceholderUse::Animate() {
  {
    // The inner block destroys the awaited routine before the redraw. With an empty animation
    // there are no frames to wait for and the redraw comes next.
    engine::Routine anime = PlayViewAnime(GetComponent<engine::Image>(), animation);
    co_await std::move(anime);
  }
  // The last frame's picture is still on the image; this replaces it with afterSprite and hides
  // the hotspot, as the flag is now Clear.
  Redraw();
  if (clearsStage) {
    // The save needs gameTitle from the tagged object; when the object or its OriginalManager is
    // absent, only the save is skipped.
    if (engine::GameObject* original = engine().FindWithTag("Original")) {
      if (auto* settings = original->GetComponent<OriginalManager>()) {
        SaveStore::Save(settings->gameTitle, true, "Collection");
      }
    }
    // Raised after the save, so listeners run once the cleared mark has been handed to SaveStore.
    if (RoomManager* rooms = RoomManager::Registered()) rooms->stageCleared.Raise();
  }
}

}  // namespace escape
