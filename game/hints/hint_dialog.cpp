// The hint dialog.
#include "game/hints/hint_dialog.h"

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/localization/escape_text_manager.h"
#include "game/localization/text_manager.h"
#include "game/progress/original_manager.h"

namespace escape {
namespace {

// This helper and the two below skip empty links, so a partly wired dialog still updates the
// pieces it has.
void SetActive(const engine::Link<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void SetLabelActive(const engine::Link<engine::TextLabel>& label, bool active) {
  if (engine::TextLabel* l = label.Get()) l->gameObject()->SetActive(active);
}

void SetText(const engine::Link<engine::TextLabel>& label, std::string text) {
  if (engine::TextLabel* l = label.Get()) l->text = std::move(text);
}

}  // namespace

void HintDialog::Awake() {
  originalManager = engine().FindComponentWithTag<OriginalManager>("Original");
  textManager = engine().FindComponentWithTag<EscapeTextManager>("TextManager");
}

// Only visibility is reset. Old texts stay in their labels until ShowHint or ShowError overwrites
// them, which both do before showing the hint page.
void HintDialog::OnEnable() {
  SetActive(confirmHintUI, true);
  SetActive(hintUI, false);
  SetLabelActive(answerText, false);
}

void HintDialog::showHintUI() {
  SetActive(confirmHintUI, false);
  SetActive(hintUI, true);
}

void HintDialog::ShowHint() {
  OriginalManager* original = originalManager.Get();
  // A missing OriginalManager is turned into an empty list, so both cases take the single error
  // path below.
  std::vector<int32_t> ids = original ? original->showHintMessage() : std::vector<int32_t>{};
  if (ids.empty()) {
    engine::Log::Error("HintDialog: no hint for this stage");
    ShowError();
    return;
  }
  const std::string hint = TextManager::Get(ids[0]);
  // A one-id list gives an empty answer, as does a second id whose text is empty. Either way the
  // answer button is hidden and the close control goes to x 0; with a real answer it goes to 180.
  const std::string answer = ids.size() >= 2 ? TextManager::Get(ids[1]) : std::string();
  SetText(hintText, hint);
  SetText(answerText, answer);  // its object stays hidden until the answer button is tapped
  const bool hasAnswer = !answer.empty();
  SetActive(answerButton, hasAnswer);
  PlaceCloseButton(hasAnswer ? kCloseXBesideAnswer : kCloseXAlone);
  showHintUI();
}

void HintDialog::ShowError() {
  SetText(hintText, TextManager::Get(kErrorTextId));
  showHintUI();
  // The button may still be active from an earlier hint that had an answer, as OnEnable does not
  // touch it.
  SetActive(answerButton, false);
  PlaceCloseButton(kCloseXAlone);
}

void HintDialog::PlaceCloseButton(float x) {
  // Only x moves; the rect has no depth to reset.
  if (engine::GameObject* close = closeButton.Get()) close->Rect().position.x = x;
}

}  // namespace escape
