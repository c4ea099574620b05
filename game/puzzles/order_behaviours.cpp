// The order puzzle: buttons that cycle through symbols, and the view that checks them.
#include "game/puzzles/order_behaviours.h"

#include <algorithm>

#include "game/progress/data_manager.h"
#include "game/rooms/room.h"
#include "game/sound/sound_manager.h"

namespace escape {

// A tap on an order button plays its sound and raises Clicked with the button's identity; the
// view, subscribed from OnEnable to OnDisable, writes it into inputs at index and recolours the
// circles. Nothing is judged until the answer button is tapped. IsAnswerAccepted then compares
// inputs with answers: a refusal wipes the entry, while a solve saves the flag and starts the
// animation, whose end moves to destinationRoom. Awake has to size inputs first, because a press
// beyond its end is dropped.
void OrderLogicButton::OnClicked() {
  SoundManager::Play(clickSound);
  Clicked.Raise(buttonType);
}

namespace {
// Built anew for both Add and Remove, so unsubscribing relies on two handlers with the same method
// and object comparing equal.
OrderLogicButton::ClickHandler PressHandler(MoveAfterOrderLogicRoomManager* self) {
  return OrderLogicButton::ClickHandler::Of<&MoveAfterOrderLogicRoomManager::TapOrderButton>(self);
}
EventButton::ClickHandler AnswerHandler(MoveAfterOrderLogicRoomManager* self) {
  return EventButton::ClickHandler::Of<&MoveAfterOrderLogicRoomManager::TapOrderAnswerButton>(self);
}
}  // namespace

void MoveAfterOrderLogicRoomManager::Awake() {
  // Four answers, three circles and an empty inputs give four None places. A longer list from
  // content is kept, since this only grows.
  const size_t places = std::max(answers.size(), circleImages.size());
  if (inputs.size() < places) inputs.resize(places, OrderButtonTypes::None);
}

void MoveAfterOrderLogicRoomManager::OnEnable() {
  BaseRoomManager::OnEnable();
  for (const auto& button : orderButtons) {
    if (OrderLogicButton* b = button.Get()) b->Clicked.Add(PressHandler(this));
  }
  AddClickHandler(orderAnswerButton.Get(), AnswerHandler(this));
}

void MoveAfterOrderLogicRoomManager::OnDisable() {
  for (const auto& button : orderButtons) {
    if (OrderLogicButton* b = button.Get()) b->Clicked.Remove(PressHandler(this));
  }
  RemoveClickHandler(orderAnswerButton.Get(), AnswerHandler(this));
}

void MoveAfterOrderLogicRoomManager::Reset() {
  index = 0;
  // Every place, not only those with a circle: a stale place behind the last circle would let a
  // short entry pass the check.
  std::fill(inputs.begin(), inputs.end(), OrderButtonTypes::None);
}

void MoveAfterOrderLogicRoomManager::TapOrderButton(OrderButtonTypes type) {
  // With three answers the fourth press finds index 3, wipes the entry and becomes its first
  // place.
  if (index >= static_cast<int>(answers.size())) Reset();
  if (index >= 0 && static_cast<size_t>(index) < inputs.size()) {
    inputs[index] = type;
    index = index + 1;
  }
  UpdateScreen();
}

// A missing prerequisite is refused exactly like a wrong sequence, so the entry is wiped then too.
// Places beyond the length of answers are not compared.
bool MoveAfterOrderLogicRoomManager::IsAnswerAccepted() const {
  DataManager* data = DataManager::Instance();
  for (ItemTypes item : needUsedItems) {
    if (!data->UsedItem(item)) return false;
  }
  for (LogicFlags flag : needClearLogics) {
    if (!data->IsClearFlag(flag)) return false;
  }
  for (size_t i = 0; i < answers.size(); ++i) {
    if (i >= inputs.size() || answers[i] != inputs[i]) return false;
  }
  return true;
}

void MoveAfterOrderLogicRoomManager::TapOrderAnswerButton(EventButton*) {
  if (!IsAnswerAccepted()) {
    SoundManager::Play(incorrectSound);
    Reset();
    UpdateScreen();
    return;
  }
  SoundManager::Play(correctSound);
  DataManager::Instance()->SaveFlagStatus(logicFlag, LogicStatus::Clear);
  StartAnimation(correctAnimeParam);
}

void MoveAfterOrderLogicRoomManager::UpdateScreen() {
  ShowSprite(defaultImage);
  // With index 2 the first two circles are green and the rest red. Once the flag is Clear the
  // circles keep the colours they have.
  if (!DataManager::Instance()->IsClearFlag(logicFlag)) {
    for (size_t i = 0; i < circleImages.size(); ++i) {
      if (engine::Image* circle = circleImages[i].Get()) {
        circle->color = static_cast<int>(i) < index ? greenCircleColor : redCircleColor;
      }
    }
  }
  SetShown(inputUI, true);
}

// Hidden while the animation runs; the next UpdateScreen shows the inputs again.
void MoveAfterOrderLogicRoomManager::OnAnimeStart() { SetShown(inputUI, false); }

void MoveAfterOrderLogicRoomManager::OnAnimeEnd() { MoveTo(destinationRoom); }

}  // namespace escape

using escape::OrderButtonTypes;

// Built on the first call and shared afterwards; a new enumerator needs its own row here.
const std::vector<engine::EnumMember<OrderButtonTypes>>&
engine::EnumInfo<OrderButtonTypes>::Members() {
  static const std::vector<EnumMember<OrderButtonTypes>> members = {
      {"None", OrderButtonTypes::None},
      {"OrderButton1", OrderButtonTypes::OrderButton1},
      {"OrderButton2", OrderButtonTypes::OrderButton2},
      {"OrderButton3", OrderButtonTypes::OrderButton3},
      {"OrderButton4", OrderButtonTypes::OrderButton4},
      {"OrderButton5", OrderButtonTypes::OrderButton5},
      {"OrderButton6", OrderButtonTypes::OrderButton6},
      {"OrderButton7", OrderButtonTypes::OrderButton7},
      {"OrderButton8", OrderButtonTypes::OrderButton8},
      {"OrderButton9", OrderButtonTypes::OrderButton9},
      {"OrderButton10", OrderButtonTypes::OrderButton10},
  };
  return members;
}
