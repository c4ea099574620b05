// The order puzzle: buttons that cycle through symbols, and the view that checks them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/data/enum_info.h"
#include "engine/ui/image.h"
#include "game/rooms/base_room_manager.h"

namespace escape {

// The identities of an order puzzle's buttons.
enum class OrderButtonTypes : int32_t {
  None = 0,  // a place of the sequence not yet entered
  OrderButton1 = 1,
  OrderButton2 = 2,
  OrderButton3 = 3,
  OrderButton4 = 4,
  OrderButton5 = 5,
  OrderButton6 = 6,
  OrderButton7 = 7,
  OrderButton8 = 8,
  OrderButton9 = 9,
  OrderButton10 = 10,
};

// One button of an order puzzle: a tap tells the puzzle's view which button was pressed.
class OrderLogicButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "OrderLogicButton";
  using ClickHandler = engine::Callback<OrderButtonTypes>;

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("buttonType", &Self::buttonType).Required();
    t.Field("clickSound", &Self::clickSound);
    t.Tap("OnClicked", &Self::OnClicked);
  }

  OrderButtonTypes buttonType = OrderButtonTypes::None;
  std::string clickSound = "input";
  // Subscribed by the puzzle's view while it is active.
  engine::CallbackList<OrderButtonTypes> Clicked;

  OrderButtonTypes ButtonType() const { return buttonType; }

  // Tap handler: the sound (restarted), then Clicked with buttonType.
  void OnClicked();
};

// An order puzzle view: presses enter a sequence, the answer button checks it, a solve moves on.
class Room;

// The entered sequence (inputs, index) lives in memory only: it survives leaving and re-entering
// the view and is cleared by a wrong answer and by the first press after a full sequence. Only
// the answer button checks. A right answer (prerequisites met) plays correctSound, saves
// logicFlag Clear, hides inputUI, plays correctAnimeParam and moves to destinationRoom.
class MoveAfterOrderLogicRoomManager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "MoveAfterOrderLogicRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("logicFlag", &Self::logicFlag).Required();
    t.Field("defaultImage", &Self::defaultImage);
    t.Field("circleImages", &Self::circleImages);
    t.Field("redCircleColor", &Self::redCircleColor);
    t.Field("greenCircleColor", &Self::greenCircleColor);
    t.Field("orderButtons", &Self::orderButtons);
    t.Field("orderAnswerButton", &Self::orderAnswerButton);
    t.Field("answers", &Self::answers);
    t.Field("inputs", &Self::inputs);
    t.Field("correctAnimeParam", &Self::correctAnimeParam);
    t.Field("inputUI", &Self::inputUI).Required();
    t.Field("destinationRoom", &Self::destinationRoom).Required();
    t.Field("correctSound", &Self::correctSound);
    t.Field("incorrectSound", &Self::incorrectSound);
    t.Field("needUsedItems", &Self::needUsedItems);
    t.Field("needClearLogics", &Self::needClearLogics);
  }

  LogicFlags logicFlag = LogicFlags::LogicFlag001;
  engine::SpriteRef defaultImage;
  std::vector<engine::Link<engine::Image>> circleImages;  // one per sequence place
  engine::Color redCircleColor{0.85f, 0.2f, 0.2f, 1};     // a place not yet entered
  engine::Color greenCircleColor{0.2f, 0.75f, 0.3f, 1};   // an entered place
  std::vector<engine::Link<OrderLogicButton>> orderButtons;
  engine::Link<EventButton> orderAnswerButton;  // optional
  std::vector<OrderButtonTypes> answers;        // the right sequence; its length is the length
  // The entered sequence, None where not yet entered. Padded with None at creation to be at
  // least as long as answers and circleImages, so content need not spell out the empty places.
  std::vector<OrderButtonTypes> inputs;
  AnimeParameterList correctAnimeParam;
  engine::Link<engine::GameObject> inputUI;  // the buttons and circles
  engine::Link<Room> destinationRoom;
  std::string correctSound = "correct";
  std::string incorrectSound = "incorrect";
  std::vector<ItemTypes> needUsedItems;
  std::vector<LogicFlags> needClearLogics;
  int index = 0;  // presses entered in the current sequence

  void UpdateScreen() override;
  void OnAnimeStart() override;
  void OnAnimeEnd() override;
  // index = 0 and every place None.
  virtual void Reset();
  // A press; the first press after a full sequence starts a new one.
  virtual void TapOrderButton(OrderButtonTypes type);
  // The check; the answer button's own sound is not played.
  virtual void TapOrderAnswerButton(EventButton* eventButton);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool IsAnswerAccepted() const;
};

}  // namespace escape

template <>
struct engine::EnumInfo<escape::OrderButtonTypes> {
  static const std::vector<EnumMember<escape::OrderButtonTypes>>& Members();
};
