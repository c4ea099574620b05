// View 7-1-1, the bells on the music cabinet: a pull of the cord rings a tune of falling notes.
#include "game/stages/tarnwell/tarnwell_07_01_01_manager.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween_system.h"

namespace escape {

namespace {
// Pulling the cord starts two independent things, a frame animation and a tween sequence that
// moves one note image along a fixed table of flights. The handler built here is used for both
// adding and removing, so the two calls match.
EventButton::ClickHandler TapAnimeHandler(Tarnwell_07_01_01_Manager* self) {
  return EventButton::ClickHandler::Of<&Tarnwell_07_01_01_Manager::TapAnime>(self);
}
}  // namespace

// Only three routes occur; the order of the entries is the tune the player has to read, so
// reordering them changes the clue.
const Tarnwell_07_01_01_Manager::Flight Tarnwell_07_01_01_Manager::kFlights[7] = {
    {{214, 72}, {332, 252}},   {{0, 160}, {0, 310}}, {{214, 72}, {332, 252}},
    {{-199, 85}, {-329, 211}}, {{0, 160}, {0, 310}}, {{214, 72}, {332, 252}},
    {{-199, 85}, {-329, 211}},
};

void Tarnwell_07_01_01_Manager::OnEnable() {
  BaseRoomManager::OnEnable();
  AddClickHandler(animeButton.Get(), TapAnimeHandler(this));
}

void Tarnwell_07_01_01_Manager::OnDisable() {
  RemoveClickHandler(animeButton.Get(), TapAnimeHandler(this));
}

void Tarnwell_07_01_01_Manager::TapAnime(EventButton* eventButton) {
  PlayHotspotSound(eventButton);
  StartAnimation(animeParam);
  PlayNotes();
}

void Tarnwell_07_01_01_Manager::PlayNotes() {
  engine::Image* note = musicTone.Get();
  engine::TweenSystem* tweens = engine().System<engine::TweenSystem>();
  // The frame animation has already started by now, so without a note or tween system only the
  // notes are left out.
  if (!note || !tweens) return;
  engine::GameObject* object = note->gameObject();
  // The callbacks run later, when the image may be gone, so they hold a link and test it instead
  // of keeping the raw pointer.
  engine::Link<engine::Image> noteLink(note);
  engine::Sequence& notes = tweens->NewSequence(this);
  notes.OnStart([noteLink] {
    if (engine::Image* image = noteLink.Get()) {
      image->gameObject()->SetActive(true);
      // Starting transparent lets the first flight fade in; later flights start from the zero
      // their predecessor faded to.
      image->color.a = 0;
    }
  });
  notes.SetDelay(kStartDelay);
  for (const Flight& flight : kFlights) {
    notes.Append(engine::MoveLocal(object, flight.from, kJumpSeconds, engine::Ease::Linear));
    // Join runs the fade alongside the move just appended, so a flight takes 1.001 s: the first
    // begins at 1 s, the second at 2.001 s.
    notes.Join(engine::FadeImage(note, 1, kJumpSeconds, engine::Ease::Linear));
    notes.Append(engine::MoveLocal(object, flight.to, kFlightSeconds, engine::Ease::InOutSine));
    notes.Join(engine::FadeImage(note, 0, kFlightSeconds, engine::Ease::OutSine));
  }
  notes.OnComplete([noteLink] {
    if (engine::Image* image = noteLink.Get()) image->gameObject()->SetActive(false);
  });
  notes.Play();
}

void Tarnwell_07_01_01_Manager::UpdateScreen() {
  ShowSprite(defaultSprite);
  // Once the sequence has started nothing in it shows the note again, so a refresh in mid-tune
  // keeps it hidden for the rest.
  if (engine::Image* note = musicTone.Get()) note->gameObject()->SetActive(false);
}

}  // namespace escape
