// An order puzzle view: presses enter a sequence, the answer button checks it, a solve moves on.
#pragma once

#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "game/puzzles/order_button_types.h"
#include "game/puzzles/order_logic_button.h"
#include "game/rooms/base_room_manager.h"

namespace escape {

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
