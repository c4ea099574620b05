// A tappable hotspot that tells its subscribed room behaviours about each tap.
#include "game/rooms/event_button.h"

namespace escape {

void EventButton::OnClicked() { Clicked.Raise(this); }

}  // namespace escape
