// The game screen of a stage.
#include "game/shell/game_manager.h"

#include "game/items/item_dialog.h"
#include "game/items/item_manager.h"
#include "game/progress/data_manager.h"
#include "game/rooms/room_manager.h"
#include "game/shell/save_failure_notice.h"
#include "game/sound/sound_manager.h"

namespace escape {
namespace {

void SetActive(const engine::Link<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void SetLocked(const engine::Link<engine::CanvasGroup>& group, bool locked) {
  if (engine::CanvasGroup* g = group.Get()) g->interactable = !locked;
}

}  // namespace

void GameManager::Awake() {
  dontDestroyObject = false;
  SingletonComponent::Awake();
  if (IsDuplicate()) return;
  // The inventory bar of the same scene asks for the item dialog; found without creating one.
  if (auto* items = engine().FindComponent<ItemManager>(true)) {
    items->zoomed.Add(engine::Callback<ItemTypes>::Of<&GameManager::ShowItemDialog>(this));
    items->zoomEnded.Add(engine::Callback<>::Of<&GameManager::HideItemDialog>(this));
  }
  // The views of the same scene animate with the controls put away, and clear the stage.
  if (auto* rooms = engine().FindComponent<RoomManager>(true)) {
    rooms->animeStarted.Add(engine::Callback<>::Of<&GameManager::HideUI>(this));
    rooms->animeEnded.Add(engine::Callback<>::Of<&GameManager::ShowUI>(this));
    rooms->stageCleared.Add(engine::Callback<>::Of<&GameManager::ShowClearDialog>(this));
  }
  // Built here rather than in each stage's scene: every game screen shows a failed save alike.
  if (engine::GameObject* screen = game.Get()) SaveFailureNotice::AddTo(engine(), screen);
}

bool GameManager::IsGameActive() const {
  engine::GameObject* root = game.Get();
  return root && root->ActiveInHierarchy();
}

void GameManager::ShowGame() {
  SetActive(game, true);
  ShowUI();
  HideItemDialog();
  HideHintDialog();
  HideClearDialog();
  HideReviewDialog();
  HideHelpDialog();
  DataManager::Instance()->ResetInput();
  ItemManager::Instance()->ResetItemButtons();
  RoomManager::Instance()->InitRoom();
}

void GameManager::HideGame() {
  SetActive(game, false);
  RoomManager::Instance()->MoveTitle();
}

void GameManager::ShowUI() {
  SetActive(commonUI, true);
  SetActive(itemUI, true);
  SetLocked(gameCanvasGroup, false);
  SetLocked(itemDialogCanvasGroup, false);
}

void GameManager::HideUI() {
  SetActive(commonUI, false);
  SetActive(itemUI, false);
  SetLocked(gameCanvasGroup, true);
  SetLocked(itemDialogCanvasGroup, true);
}

void GameManager::ShowItemDialog(ItemTypes itemType) {
  engine::GameObject* dialogObject = itemDialog.Get();
  if (!dialogObject) return;
  if (auto* dialog = dialogObject->GetComponent<ItemDialog>()) {
    dialog->ItemType = itemType;
    dialog->UpdateScreen();
  }
  dialogObject->SetActive(true);
  SetActive(commonUI, false);
  SetLocked(gameCanvasGroup, true);
}

void GameManager::HideItemDialog() {
  SetActive(itemDialog, false);
  ItemManager::Instance()->ResetItemStatus();
  SetActive(commonUI, true);
  SetLocked(gameCanvasGroup, false);
}

void GameManager::ShowHintDialog() { SetActive(hintDialog, true); }
void GameManager::HideHintDialog() { SetActive(hintDialog, false); }
void GameManager::ShowClearDialog() { SetActive(clearDialog, true); }
void GameManager::HideClearDialog() { SetActive(clearDialog, false); }
void GameManager::ShowReviewDialog() { SetActive(reviewDialog, true); }
void GameManager::HideReviewDialog() { SetActive(reviewDialog, false); }
void GameManager::ShowHelpDialog() { SetActive(helpDialog, true); }
void GameManager::HideHelpDialog() { SetActive(helpDialog, false); }

// Reaches the game screen through Instance() at each end rather than through `this`: the routine
// belongs to the component that runs it, not to the game screen.
engine::Routine GameManager::DoAnime(engine::Link<engine::Image> image,
                                     AnimeParameterList animeList) {
  if (animeList.empty()) co_return;
  GameManager::Instance()->HideUI();
  // Built outside the co_await: GCC 12 may destroy temporaries of a co_await expression twice.
  engine::Routine frames = PlayAnimeFrames(std::move(image), std::move(animeList));
  co_await std::move(frames);
  GameManager::Instance()->ShowUI();
}

}  // namespace escape
