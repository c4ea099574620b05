// View 3-2, the bookshelf: loose books slide aside to show an envelope; the little box above.
#include "game/stages/tarnwell/tarnwell_03_02_manager.h"

#include "game/progress/data_manager.h"

namespace escape {

namespace {
using Handler = EventButton::ClickHandler;
}  // namespace

void Tarnwell_03_02_Manager::OnEnable() {
  // Must come before UpdateScreen below, which would otherwise draw the books as they were left on
  // the last visit.
  isBooksMoved = false;
  AddClickHandler(bookButton.Get(), Handler::Of<&Tarnwell_03_02_Manager::TapBooks>(this));
  AddClickHandler(getParam.GetButton.Get(), Handler::Of<&Tarnwell_03_02_Manager::GetEnvelop>(this));
  UpdateScreen();
}

void Tarnwell_03_02_Manager::OnDisable() {
  // Each Of call builds a new handler, so the removal has to name the same method and object as
  // the matching add in OnEnable.
  RemoveClickHandler(bookButton.Get(), Handler::Of<&Tarnwell_03_02_Manager::TapBooks>(this));
  RemoveClickHandler(getParam.GetButton.Get(),
                     Handler::Of<&Tarnwell_03_02_Manager::GetEnvelop>(this));
}

void Tarnwell_03_02_Manager::TapBooks(EventButton* eventButton) {
  PlayHotspotSound(eventButton);
  isBooksMoved = !isBooksMoved;
  UpdateScreen();
}

void Tarnwell_03_02_Manager::GetEnvelop(EventButton* eventButton) {
  ClickGetButton(getParam, eventButton);
}

void Tarnwell_03_02_Manager::UpdateScreen() {
  const bool got = DataManager::Instance()->GotItem(getParam.ItemType);
  // The books' position is tested first, so closed books look the same whether or not the envelope
  // is got. With the books moved and the envelope got, offSprite shows and the hotspot is hidden.
  if (!isBooksMoved) {
    ShowSprite(closeSprite);
  } else {
    ShowSprite(got ? offSprite : onSprite);
  }
  SetShown(getParam.GetButton, isBooksMoved && !got);
  // The box is drawn on every redraw and does not depend on the books.
  logicParam.Show();
}

}  // namespace escape
