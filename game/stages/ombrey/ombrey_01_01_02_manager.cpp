// View 1-1-2, Pottle the pot: the stage's opening, then the potato, the carrot and the ladle.
#include "game/stages/ombrey/ombrey_01_01_02_manager.h"

#include "game/progress/data_manager.h"
#include "game/rooms/escape_game_utils.h"

namespace escape {

namespace {
// Read on entry to choose between drawing and the opening, and saved only in OnAnimeEnd.
constexpr LogicFlags kOpeningSeen = LogicFlags::LogicFlag001;
using Handler = EventButton::ClickHandler;
}  // namespace

// Does not call the base, whose refresh would draw the view before the opening. On a first entry
// the drawing is left to OnAnimeEnd.
void Ombrey_01_01_02_Manager::OnEnable() {
  if (DataManager::Instance()->IsClearFlag(kOpeningSeen)) {
    UpdateScreen();
  } else {
    StartAnimation(EscapeGameUtils::CreateAnimeParam(openingSprite));
  }
  AddClickHandler(usePotatoParam.UseButton.Get(),
                  Handler::Of<&Ombrey_01_01_02_Manager::UsePotato>(this));
  AddClickHandler(useCarrotParam.UseButton.Get(),
                  Handler::Of<&Ombrey_01_01_02_Manager::UseCarrot>(this));
  AddClickHandler(useLadleParam.UseButton.Get(),
                  Handler::Of<&Ombrey_01_01_02_Manager::UseLadle>(this));
}

// Takes off the three handlers added on entry; otherwise each new entry would add them again and
// one tap would run a use more than once.
void Ombrey_01_01_02_Manager::OnDisable() {
  RemoveClickHandler(usePotatoParam.UseButton.Get(),
                     Handler::Of<&Ombrey_01_01_02_Manager::UsePotato>(this));
  RemoveClickHandler(useCarrotParam.UseButton.Get(),
                     Handler::Of<&Ombrey_01_01_02_Manager::UseCarrot>(this));
  RemoveClickHandler(useLadleParam.UseButton.Get(),
                     Handler::Of<&Ombrey_01_01_02_Manager::UseLadle>(this));
}

void Ombrey_01_01_02_Manager::OnAnimeStart() {
  SetShown(balloonPotato, false);
  SetShown(balloonCarrot, false);
  SetShown(balloonLadle, false);
}

// Shared by the opening and the three uses. The flag is saved before the redraw and only while it
// is not yet Clear, so the end of a later use just redraws.
void Ombrey_01_01_02_Manager::OnAnimeEnd() {
  DataManager* data = DataManager::Instance();
  if (!data->IsClearFlag(kOpeningSeen)) data->SaveFlagStatus(kOpeningSeen, LogicStatus::Clear);
  UpdateScreen();
}

// The three use handlers differ only in the parameter they pass on; UpdateScreen later reads the
// same parameter through WasItemUsed.
void Ombrey_01_01_02_Manager::UsePotato(EventButton* eventButton) {
  ClickUseButton(usePotatoParam, eventButton);
}

void Ombrey_01_01_02_Manager::UseCarrot(EventButton* eventButton) {
  ClickUseButton(useCarrotParam, eventButton);
}

void Ombrey_01_01_02_Manager::UseLadle(EventButton* eventButton) {
  ClickUseButton(useLadleParam, eventButton);
}

void Ombrey_01_01_02_Manager::UpdateScreen() {
  const bool potato = WasItemUsed(usePotatoParam);
  const bool carrot = WasItemUsed(useCarrotParam);
  const bool ladle = WasItemUsed(useLadleParam);
  // The potato does not change the picture: with only the potato used this is still 0, while the
  // carrot's balloon and hotspot and zoomDishes appear. With the carrot also used it is 1 and the
  // ladle is wanted; with the ladle it is 2 and only zoomLogic is left.
  const size_t number = ladle ? 2 : carrot ? 1 : 0;
  if (number < screenSprites.size()) ShowSprite(screenSprites[number]);
  SetShown(usePotatoParam.UseButton, !potato);
  SetShown(balloonPotato, !potato);
  SetShown(useCarrotParam.UseButton, potato && !carrot);
  SetShown(balloonCarrot, potato && !carrot);
  SetShown(useLadleParam.UseButton, carrot && !ladle);
  SetShown(balloonLadle, carrot && !ladle);
  SetShown(zoomDishes, potato && !ladle);
  SetShown(zoomLogic, ladle);
}

}  // namespace escape
