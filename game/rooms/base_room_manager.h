// The base of every view behaviour: draws its picture from progress, listens to hotspots,
// changes progress on a meaningful tap and plays frame animations on its picture.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "game/progress/progress_enums.h"
#include "game/rooms/hotspot_buttons.h"
#include "game/rooms/parameters.h"

namespace escape {

class Room;

// Abstract, without fields. The Image on the behaviour's own object is the picture it draws and
// animates. A behaviour keeps no copy of progress: UpdateScreen derives everything shown from
// DataManager, runs when the object becomes active and after each animation, so entering a view
// always shows the true state. Subclasses attach their hotspot handlers in OnEnable (after the
// base's) and remove them in OnDisable, so only the current view's hotspots reach a behaviour.
class BaseRoomManager : public engine::Component {
 public:
  // Sets the picture and the visibility of hotspots and overlays from the progress model.
  virtual void UpdateScreen() = 0;

  // Subscribe / unsubscribe a handler on a hotspot; an unset hotspot is skipped. A handler is
  // identified by its behaviour and operation, so one built anew removes the one added earlier.
  virtual void AddClickHandler(EventButton* button, EventButton::ClickHandler handler);
  virtual void RemoveClickHandler(EventButton* button, EventButton::ClickHandler handler);

  // The animation routine, to be started on this behaviour (StartAnimation does both): runs
  // OnAnimeStart, then, for a non-empty list, PlayViewAnime on this picture until it ends,
  // then OnAnimeEnd. With an empty list both hooks run inside the starting call. It ends early
  // (without OnAnimeEnd) when this object becomes inactive.
  virtual engine::Routine DoAnimation(AnimeParameterList animeList);
  virtual void OnAnimeStart() {}
  // Redraws; the move behaviours go to another view here instead.
  virtual void OnAnimeEnd() { UpdateScreen(); }

  // Pick-up: the hotspot's sound, the item into the inventory (saved), then the animation.
  // With a full bar and the item not carried the tap does nothing (logged): the item stays here.
  virtual void ClickGetButton(const GetParameter& param, EventButton* eventButton);
  // Use: only when UsedItem accepts; then the hotspot's sound, the follow-up item (saved), then
  // the animation. A wrong or missing selection does nothing at all. A use whose follow-up item
  // would find the bar full (the used item stays carried) is refused the same way, and logged.
  virtual void ClickUseButton(const UseParameter& param, EventButton* eventButton);
  // Whether the selected item is param.ItemType; if so removes it (when RemoveItem) and sets
  // UsedFlag Clear (when set), each saved at once, in this order.
  virtual bool UsedItem(const UseParameter& param);
  // By UsedFlag when set; otherwise by the item's status Used.
  virtual bool WasItemUsed(const UseParameter& param) const;

  // Items the script gives or takes in its own code rather than through its configured
  // parameters, for the content checks (every item got is needed somewhere and the other way).
  struct ScriptItems {
    std::vector<ItemTypes> gives, needs;
  };
  virtual ScriptItems ItemsInScript() const { return {}; }

 protected:
  // Draws from progress.
  void OnEnable() override { UpdateScreen(); }

  // Starts DoAnimation(animeList) on this behaviour.
  void StartAnimation(AnimeParameterList animeList);
  // The picture on this object; null when the scene gave it none.
  engine::Image* ViewImage() const;
  void ShowSprite(const engine::SpriteRef& sprite) const;

  // Shows or hides an optional object or hotspot; unset ones are skipped.
  static void SetShown(const engine::Link<engine::GameObject>& object, bool shown);
  static void SetShown(const engine::Link<EventButton>& hotspot, bool shown);
  static void SetShown(engine::GameObject* object, bool shown);
  // Stops the hotspot's sound group and plays it once; an empty name or no hotspot is silent.
  static void PlayHotspotSound(const EventButton* eventButton);
  // Moves to a configured view; an unset one is a content error, logged, and nothing happens.
  void MoveTo(const engine::Link<Room>& destination) const;
  // Whether the inventory can take `type` now: it is carried already or a slot is free.
  static bool BarHasRoomFor(ItemTypes type);
};

}  // namespace escape
