// The game screen of a stage: its controls, its five dialogs, and the frame animation.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/routine.h"
#include "engine/core/singleton.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/progress/progress_enums.h"
#include "game/rooms/parameters.h"

namespace escape {

// On the object tagged "Game"; belongs to the stage scene (dontDestroyObject false). Its Awake also
// puts the notice of a failed save on the game screen (SaveFailureNotice).
class GameManager : public engine::SingletonComponent<GameManager> {
 public:
  static constexpr std::string_view kTypeName = "GameManager";
  static constexpr int kExecutionOrder = -100;

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("game", &Self::game).Required();
    t.Field("commonUI", &Self::commonUI).Required();
    t.Field("itemUI", &Self::itemUI).Required();
    t.Field("gameCanvasGroup", &Self::gameCanvasGroup).Required();
    t.Field("itemDialogCanvasGroup", &Self::itemDialogCanvasGroup).Required();
    t.Field("itemDialog", &Self::itemDialog).Required();
    t.Field("hintDialog", &Self::hintDialog);
    t.Field("clearDialog", &Self::clearDialog);
    t.Field("reviewDialog", &Self::reviewDialog);
    t.Field("helpDialog", &Self::helpDialog);
    // The plain dialogs open and close from their buttons until their own components exist.
    t.Tap("ShowHintDialog", &Self::ShowHintDialog);
    t.Tap("HideHintDialog", &Self::HideHintDialog);
    t.Tap("HideClearDialog", &Self::HideClearDialog);
    t.Tap("ShowReviewDialog", &Self::ShowReviewDialog);
    t.Tap("HideReviewDialog", &Self::HideReviewDialog);
    t.Tap("ShowHelpDialog", &Self::ShowHelpDialog);
    t.Tap("HideHelpDialog", &Self::HideHelpDialog);
  }

  engine::Link<engine::GameObject> game;                    // root of the game screen
  engine::Link<engine::GameObject> commonUI;                // controls shared by all views
  engine::Link<engine::GameObject> itemUI;                  // the inventory bar
  engine::Link<engine::CanvasGroup> gameCanvasGroup;        // views, hotspots, controls
  engine::Link<engine::CanvasGroup> itemDialogCanvasGroup;  // the item dialog's tappable part
  engine::Link<engine::GameObject> itemDialog;  // carries the ItemDialog (stage subclass)
  engine::Link<engine::GameObject> hintDialog;
  engine::Link<engine::GameObject> clearDialog;
  engine::Link<engine::GameObject> reviewDialog;
  engine::Link<engine::GameObject> helpDialog;

  // Whether `game` is active in the hierarchy.
  bool IsGameActive() const;
  // Activates the game, ShowUI, hides the five dialogs, marks every puzzle for an input wipe,
  // rebuilds the inventory bar from the saved slots, then makes the first view current.
  void ShowGame();
  // Deactivates the game, then RoomManager::MoveTitle. Dialogs are left as they are.
  void HideGame();
  // Shows commonUI and itemUI and unlocks both canvas groups (HideUI the reverse), in this order.
  void ShowUI();
  void HideUI();
  // Opens (or switches) the item dialog on `itemType`, hides commonUI and locks the views; the
  // inventory bar stays usable.
  void ShowItemDialog(ItemTypes itemType);
  // Closes the item dialog, clears every slot's selection, shows commonUI, unlocks the views.
  void HideItemDialog();
  void ShowHintDialog();
  void HideHintDialog();
  void ShowClearDialog();
  void HideClearDialog();
  void ShowReviewDialog();
  void HideReviewDialog();
  void ShowHelpDialog();
  void HideHelpDialog();

  // The frame animation, run by the component that owns it (start it there, or co_await it from
  // a routine of that component). An empty list ends at once and hides nothing. Otherwise HideUI,
  // then each frame: its sound (restarted), its picture on `image`, its Duration; then ShowUI.
  // The last frame's picture stays. Cut off early (its owner deactivated), the controls stay
  // hidden and locked until the next ShowGame.
  engine::Routine DoAnime(engine::Link<engine::Image> image, AnimeParameterList animeList);

 protected:
  void Awake() override;
};

}  // namespace escape
