// The stage solver's search.
//
// A state is what decides what a player can do next: the saved progress (bar, item states,
// flags), the current view, the bar's selection and an open item dialog, the puzzles' inputs,
// and what a finger can reach in the view (which tells a view's own run-time state, such as
// books slid aside, apart). Two plays that agree on all of it have the same futures.
//
// Moves are the taps a player can make in the view, on the arrows, the bar and the item dialog,
// found by hit testing and made through it, each followed by the time its animations take. The
// bar's selection is part of a move rather than of a state: a tap in the view is tried with
// nothing selected and, when it asks what is selected, once with each item held selected just
// before it ("slot 2; tap ..."); a combination is tried by zooming an item, tapping a hotspot of
// the dialog (with nothing or another item selected) and closing the dialog. A move ends with
// the bar unselected (a selection left over is put away by zooming and closing, two taps), so a
// state with something selected is never kept: it and the same state unselected reach each
// other, and whatever the selection allows next is one of the moves tried. Dials
// and order buttons are not tapped one at a time: their positions only matter to their check,
// which tests whether each is at its answer, so the solver's one move for a dial puzzle turns
// every dial to the scene's answer (as many taps as that needs from where the dials stand) and
// the check button stays an ordinary tap (with the dials elsewhere it is the wrong answer, which
// changes nothing). An order puzzle's move enters its answer sequence. Any other dial setting
// leads to a check that fails like the first, so nothing a player could reach is lost, and the
// tap counts stay exact: no way to the answer is shorter than turning each dial straight to it.
//
// To try each move from a state the solver puts the game back into it: progress written into
// the progress model, the game screen reset as on entering it (dialogs closed, bar rebuilt), the
// puzzle inputs set back, the view entered again, the selection tapped again, then the taps made
// since the play last entered that view replayed. Entering a view resets its own run-time state
// and draws it from progress, so this gives back the same state; each restore is checked
// against the recorded one, and a difference is reported as a fault of the solver.
#include "app/solver/stage_solver.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <queue>
#include <set>
#include <sstream>
#include <unordered_map>

#include "app/game_session.h"
#include "engine/automation/driver.h"
#include "engine/core/log.h"
#include "engine/data/enum_info.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/hit_test.h"
#include "game/items/item_button.h"
#include "game/items/item_manager.h"
#include "game/menus/title_buttons.h"
#include "game/progress/data_manager.h"
#include "game/puzzles/logic_buttons.h"
#include "game/puzzles/order_behaviours.h"
#include "game/rooms/room.h"
#include "game/rooms/room_manager.h"
#include "game/shell/game_manager.h"
#include "game/shell/item_dialog_close_button.h"

namespace escape::solver {
namespace {

using engine::GameObject;

constexpr double kMaxSettleSeconds = 30;
constexpr double kMaxStartSeconds = 10;
constexpr const char* kFullBarLog = "the bar is full, ";
constexpr const char* kInventoryFullLog = "inventory full, ";

bool IsUnder(const GameObject* node, const GameObject* ancestor) {
  if (!ancestor) return false;
  for (const GameObject* o = node; o; o = o->Parent()) {
    if (o == ancestor) return true;
  }
  return false;
}

// A move: the taps it is made of (several for a puzzle's answer) and how reports name it.
struct Move {
  std::vector<Tap> taps;
  std::string label;
  bool selectable = false;  // its last tap is worth trying with an item selected before it
  std::string zoomedItem;   // a combination's zoomed item, which cannot be selected as well
};

// What a restore writes back before the view is entered again.
struct Anchor {
  std::vector<ItemTypes> belonging;
  std::vector<ItemStatus> itemStatus;
  std::vector<LogicStatus> flagStatus;
  std::vector<bool> resetList;
  std::vector<int> dials;
  std::vector<std::vector<OrderButtonTypes>> orderInputs;
  std::vector<int> orderIndex;
  std::string view;
  std::string previousRoom;
  std::vector<int> selectTaps;  // slots to select again, in order
};

struct Edge {
  int to = 0;
  int move = 0;
  int taps = 0;  // as made, with the taps that put a selection away
};

struct StateRecord {
  std::shared_ptr<const Anchor> anchor;
  std::vector<int> suffix;  // moves made since the play entered the anchor's view
  std::string key;
  bool goal = false;
  std::vector<Edge> out;
};

class Explorer {
 public:
  explicit Explorer(const AppOptions& options)
      : options_(options),
        session_(options),
        null_(nullptr),
        driver_(session_.Engine(), null_, null_) {}

  SolveResult Run();

 private:
  engine::Engine& E() { return session_.Engine(); }

  bool Start(SolveResult& result);
  void Collect();
  std::string Key();
  bool Busy();
  double Settle();
  // One tap; an item's tap goes to the slot that holds it now (`made` gets the slot's tap).
  std::string Apply(const Tap& tap, double* waited, Tap* made = nullptr);
  // Makes a move and puts away what it left selected; the taps made go to `timed`, the count to
  // `taps`.
  std::string ApplyMove(int move, std::vector<TimedTap>* timed, std::string* fullBarItem,
                        int* taps = nullptr);
  std::string Tidy(std::vector<TimedTap>* timed, int* taps);
  std::vector<Move> DialogMoves(const StateRecord& state);
  std::vector<std::string> HeldItems();
  bool DialogOpen();
  std::shared_ptr<const Anchor> Capture();
  void Restore(const StateRecord& state);
  std::vector<Move> Moves();
  int MoveId(Move move);
  bool GoalReached();
  StateSummary Summary();
  bool IsOrderAnswer(const GameObject* o);
  void CountUseSites();
  bool IsPlainGain(const std::vector<ItemStatus>& itemsBefore,
                   const std::vector<LogicStatus>& flagsBefore, const std::string& view,
                   bool combination);
  Room* CurrentRoom();
  std::vector<TimedTap> Replay(const std::vector<int>& moves, bool* ok);

  AppOptions options_;
  GameSession session_;
  std::ostream null_;
  engine::Driver driver_;
  size_t logCursor_ = 0;

  std::vector<engine::Link<LogicBaseButton>> dials_;
  std::vector<engine::Link<LogicCheckBaseButton>> checks_;
  std::vector<engine::Link<MoveAfterOrderLogicRoomManager>> orders_;
  std::vector<std::string> dialPaths_;

  std::vector<Move> moves_;
  std::unordered_map<std::string, int> moveIds_;
  std::vector<StateRecord> states_;
  std::unordered_map<std::string, int> stateIds_;
  std::unordered_map<std::string, std::vector<Move>> dialogMoves_;  // by progress
  std::map<std::string, int> useSites_;  // item name -> places in the scene that use it up
  std::set<std::string> dialogItems_;    // items a combination of the item dialog took
};

// A move that only adds: one item into the bar, or flags set that were unset, with no item used
// and the view kept. Such a move commutes with the others and takes nothing away: a state from
// which one exists is explored only through it, so the orders of pick-ups and of opening things
// are not told apart. The one way a pick-up could hurt, a full bar, refuses the item and is
// reported on its own; a flag that shuts a way once set would be missed as a dead end, and no
// behaviour of the game sets one (flags open things; a toggle that clears one is not such a
// move). Every item is needed (a rule of the validator), so each is taken once on any way to the
// clear and the shortest way keeps its length.
bool Explorer::IsPlainGain(const std::vector<ItemStatus>& itemsBefore,
                           const std::vector<LogicStatus>& flagsBefore, const std::string& view,
                           bool combination) {
  DataManager* data = DataManager::Instance();
  Room* room = CurrentRoom();
  (void)view;
  if (options_.solveEveryOrder || !room || GoalReached()) return false;
  const std::vector<LogicStatus> flags = data->flagStatus.value_or(std::vector<LogicStatus>{});
  const std::vector<ItemStatus> items = data->itemStatus.value_or(std::vector<ItemStatus>{});
  if (items.size() != itemsBefore.size() || flags.size() != flagsBefore.size()) return false;
  int got = 0, set = 0, used = 0;
  bool onlyHere = true;  // every item used up has no other use
  for (size_t n = 0; n < items.size(); ++n) {
    if (items[n] == itemsBefore[n]) continue;
    if (itemsBefore[n] == ItemStatus::Belonging && items[n] == ItemStatus::Used) {
      ++used;
      const std::string item = engine::EnumName(static_cast<ItemTypes>(n));
      // A combination's items are used in code, which the count of the scene does not see.
      onlyHere = onlyHere && (combination ? useSites_[item] == 0
                                          : useSites_[item] == 1 && !dialogItems_.count(item));
      continue;
    }
    if (itemsBefore[n] != ItemStatus::None || items[n] != ItemStatus::Belonging) return false;
    ++got;
  }
  for (size_t n = 0; n < flags.size(); ++n) {
    if (flags[n] == flagsBefore[n]) continue;
    // Cleared, not any value: a sort puzzle's plates keep item numbers in their flags.
    if (flagsBefore[n] != LogicStatus::None || flags[n] != LogicStatus::Clear) return false;
    ++set;
  }
  // Filling the last slot is a choice: which item the bar can still take decides what follows.
  if (got > 0 && static_cast<int>(HeldItems().size()) >= ItemManager::MAX_ITEM_NUM) return false;
  if (used == 0) return (got == 1 && set == 0) || (got == 0 && set > 0);
  // Uses of items that nothing else uses, with whatever they open or give.
  return onlyHere;
}

// The bar, item and flag fields of a state's key (view|bar|items|flags|...).
std::string ProgressOf(const std::string& key) {
  size_t from = key.find('|');
  size_t to = from;
  for (int field = 0; field < 3 && to != std::string::npos; ++field) to = key.find('|', to + 1);
  return key.substr(from, to - from);
}

bool Explorer::IsOrderAnswer(const GameObject* o) {
  for (const auto& order : orders_) {
    if (order && order->orderAnswerButton && order->orderAnswerButton->gameObject() == o)
      return true;
  }
  return false;
}

Room* Explorer::CurrentRoom() {
  return RoomManager::Exists() ? RoomManager::Instance()->currentRoom.Get() : nullptr;
}

bool Explorer::Busy() {
  if (auto* tweens = E().System<engine::TweenSystem>(); tweens && tweens->Count() > 0) return true;
  if (!GameManager::Exists()) return false;
  GameManager* game = GameManager::Instance();
  // Only an animation locks the item dialog's group; the dialog itself locks the views.
  if (engine::CanvasGroup* group = game->itemDialogCanvasGroup.Get(); group && group->Locked())
    return true;
  return false;
}

double Explorer::Settle() {
  double waited = 0;
  while (Busy() && waited < kMaxSettleSeconds) {
    E().Step(engine::kFixedStep);
    waited += engine::kFixedStep;
  }
  return waited;
}

bool Explorer::GoalReached() {
  if (!GameManager::Exists()) return false;
  GameObject* clear = GameManager::Instance()->clearDialog.Get();
  return clear && clear->ActiveInHierarchy();
}

bool Explorer::Start(SolveResult& result) {
  if (!E().LoadScene(options_.solveStage)) {
    result.error = "cannot load scene '" + options_.solveStage + "'" +
                   (E().LastLoadErrors().empty() ? "" : ": " + E().LastLoadErrors().front());
    return false;
  }
  E().Step(engine::kFixedStep);
  if (!GameManager::Exists() || !RoomManager::Exists() || !ItemManager::Exists() ||
      !DataManager::Exists()) {
    result.error = "scene '" + options_.solveStage +
                   "' is not a stage: it needs a GameManager, RoomManager, ItemManager and "
                   "DataManager";
    return false;
  }
  // The title fades in; then a fresh save offers only Start.
  double waited = Settle();
  for (double t = 0; t < kMaxStartSeconds && result.startTaps.empty(); t += engine::kFixedStep) {
    for (GameObject* o : engine::TappableObjects(E())) {
      if (!o->GetComponent<StartButton>()) continue;
      result.titleWaitSeconds = waited;
      result.startTaps.push_back({{Tap::Kind::Object, o->Path()}, 0});
      driver_.TapObject(o);
      break;
    }
    if (!result.startTaps.empty()) break;
    E().Step(engine::kFixedStep);
    waited += engine::kFixedStep;
  }
  double entering = 0;
  for (; entering < kMaxStartSeconds && !CurrentRoom(); entering += engine::kFixedStep)
    E().Step(engine::kFixedStep);
  entering += Settle();
  if (!result.startTaps.empty()) result.startTaps.back().waitSeconds = entering;
  if (!CurrentRoom() || !GameManager::Instance()->IsGameActive()) {
    result.error = "the title's Start did not lead to the game screen";
    return false;
  }
  return true;
}

// Where the scene file uses each item: use records (fields named use...), hotspots that take an
// item, the plates of sort puzzles. Combinations in item dialogs are code and are not counted:
// an item also used in one is counted as used in one place fewer (see IsPlainGain).
void Explorer::CountUseSites() {
  std::ifstream file(options_.profile.contentDir / "scenes" / (options_.solveStage + ".json"));
  nlohmann::json scene = nlohmann::json::parse(file, nullptr, false);
  std::function<void(const nlohmann::json&, const std::string&, const std::string&)> walk =
      [&](const nlohmann::json& j, const std::string& field, const std::string& type) {
        if (j.is_array()) {
          for (const auto& e : j) walk(e, field, type);
          return;
        }
        if (!j.is_object()) return;
        std::string own =
            j.contains("type") && j["type"].is_string() ? j["type"].get<std::string>() : type;
        for (auto it = j.begin(); it != j.end(); ++it) {
          const std::string& key = it.key();
          const bool useRecord = field.rfind("use", 0) == 0;
          // A use record without a hotspot only shows a state (a light once the bulb is in).
          if (key == "ItemType" && useRecord && j.contains("UseButton") && it->is_string())
            ++useSites_[it->get<std::string>()];
          // Hotspots that take (or give) one item name it in "item": counted, to err on the safe
          // side.
          if (key == "item" && it->is_string()) ++useSites_[it->get<std::string>()];
          if (key == "answers" && own.find("Sort") != std::string::npos && it->is_array()) {
            // Every plate takes every answer item.
            for (const auto& a : *it)
              if (a.is_string()) useSites_[a.get<std::string>()] += static_cast<int>(it->size());
          }
          walk(*it, key, own);
        }
      };
  if (!scene.is_discarded()) walk(scene, "", "");
}

void Explorer::Collect() {
  CountUseSites();
  for (auto* dial : E().FindComponents<LogicBaseButton>(true)) {
    dials_.emplace_back(dial);
    dialPaths_.push_back(dial->gameObject()->Path());
  }
  for (auto* check : E().FindComponents<LogicCheckBaseButton>(true)) checks_.emplace_back(check);
  for (auto* order : E().FindComponents<MoveAfterOrderLogicRoomManager>(true))
    orders_.emplace_back(order);
}

std::string Explorer::Key() {
  std::string key;
  key.reserve(512);
  auto num = [&key](long v) {
    key += std::to_string(v);
    key += ',';
  };
  Room* room = CurrentRoom();
  key += room ? room->gameObject()->Name() : "-";
  key += '|';
  // The bar as the set of items held: which slot holds which decides nothing.
  std::vector<long> bar;
  for (const auto& link : ItemManager::Instance()->itemButtons) {
    ItemButton* slot = link.Get();
    if (slot && slot->GetItemType() != ItemTypes::None)
      bar.push_back(static_cast<long>(slot->GetItemType()) * 4 +
                    static_cast<long>(slot->GetStatus()));
  }
  std::sort(bar.begin(), bar.end());
  for (long b : bar) num(b);
  key += '|';
  DataManager* data = DataManager::Instance();
  if (data->itemStatus) {
    for (size_t n = 0; n < data->itemStatus->size(); ++n) {
      if ((*data->itemStatus)[n] == ItemStatus::None) continue;
      num(static_cast<long>(n));
      num(static_cast<long>((*data->itemStatus)[n]));
    }
  }
  key += '|';
  if (data->flagStatus) {
    for (size_t n = 0; n < data->flagStatus->size(); ++n) {
      if ((*data->flagStatus)[n] == LogicStatus::None) continue;
      num(static_cast<long>(n));
      num(static_cast<long>((*data->flagStatus)[n]));
    }
  }
  // Dial positions and entered orders are left out: they only decide their check, whose answer
  // is one move from any of them, so states that differ in them reach the same states.
  key += '|';
  key += GoalReached() ? 'C' : '-';
  for (GameObject* o : engine::TappableObjects(E())) {
    key += o->Path();
    key += ';';
  }
  return key;
}

std::shared_ptr<const Anchor> Explorer::Capture() {
  auto anchor = std::make_shared<Anchor>();
  DataManager* data = DataManager::Instance();
  anchor->belonging = data->belongingItems.value_or(std::vector<ItemTypes>{});
  anchor->itemStatus = data->itemStatus.value_or(std::vector<ItemStatus>{});
  anchor->flagStatus = data->flagStatus.value_or(std::vector<LogicStatus>{});
  anchor->resetList = data->resetList;
  for (const auto& dial : dials_) anchor->dials.push_back(dial ? dial->currentIndex : 0);
  for (const auto& order : orders_) {
    anchor->orderInputs.push_back(order ? order->inputs : std::vector<OrderButtonTypes>{});
    anchor->orderIndex.push_back(order ? order->index : 0);
  }
  if (Room* room = CurrentRoom()) anchor->view = room->gameObject()->Path();
  anchor->previousRoom = RoomManager::Instance()->previousRoom;
  const auto& slots = ItemManager::Instance()->itemButtons;
  int zoomed = -1, selected = -1;
  for (size_t i = 0; i < slots.size(); ++i) {
    ItemButton* slot = slots[i].Get();
    if (!slot) continue;
    if (slot->GetStatus() == ItemButton::ButtonStatus::Zoomed) zoomed = static_cast<int>(i);
    if (slot->GetStatus() == ItemButton::ButtonStatus::Selected) selected = static_cast<int>(i);
  }
  if (zoomed >= 0) anchor->selectTaps = {zoomed, zoomed};
  if (selected >= 0) anchor->selectTaps.push_back(selected);
  return anchor;
}

void Explorer::Restore(const StateRecord& state) {
  const Anchor& a = *state.anchor;
  DataManager* data = DataManager::Instance();
  data->belongingItems = a.belonging;
  data->itemStatus = a.itemStatus;
  data->flagStatus = a.flagStatus;
  // The game screen as ShowGame leaves it, without entering the first view: that view's entry
  // (an opening, say) must not run on the way to another one.
  GameManager* game = GameManager::Instance();
  game->ShowUI();
  game->HideItemDialog();
  game->HideHintDialog();
  game->HideClearDialog();
  game->HideReviewDialog();
  game->HideHelpDialog();
  ItemManager::Instance()->ResetItemButtons();
  data->resetList = a.resetList;
  for (size_t i = 0; i < dials_.size(); ++i) {
    if (LogicBaseButton* dial = dials_[i].Get()) {
      dial->currentIndex = a.dials[i];
      dial->Show();
    }
  }
  for (size_t i = 0; i < orders_.size(); ++i) {
    if (MoveAfterOrderLogicRoomManager* order = orders_[i].Get()) {
      order->inputs = a.orderInputs[i];
      order->index = a.orderIndex[i];
    }
  }
  GameObject* viewObject = E().FindByPath(a.view);
  Room* view = viewObject ? viewObject->GetComponent<Room>() : nullptr;
  if (view) RoomManager::Instance()->MoveRoom(view);
  RoomManager::Instance()->previousRoom = a.previousRoom;
  for (int slot : a.selectTaps) {
    ItemManager::Instance()->SelectItem(
        ItemManager::Instance()->itemButtons[static_cast<size_t>(slot)].Get());
  }
  E().Step(engine::kFixedStep);
  Settle();
  for (int move : state.suffix) ApplyMove(move, nullptr, nullptr);
}

std::string Explorer::Apply(const Tap& wanted, double* waited, Tap* made) {
  Tap tap = wanted;
  if (tap.kind == Tap::Kind::Item) {
    const auto& slots = ItemManager::Instance()->itemButtons;
    for (size_t i = 0; i < slots.size(); ++i) {
      if (slots[i] && engine::EnumName(slots[i]->GetItemType()) == tap.target)
        tap = {Tap::Kind::Slot, std::string(1, static_cast<char>('0' + i))};
    }
    if (tap.kind == Tap::Kind::Item) return tap.target + " is not in the bar";
  }
  if (made) *made = tap;
  GameObject* target = nullptr;
  switch (tap.kind) {
    case Tap::Kind::Item:
      break;
    case Tap::Kind::Object:
      target = E().FindByPath(tap.target);
      break;
    case Tap::Kind::Slot: {
      size_t index = static_cast<size_t>(tap.target[0] - '0');
      const auto& slots = ItemManager::Instance()->itemButtons;
      if (index < slots.size() && slots[index]) target = slots[index]->gameObject();
      break;
    }
    case Tap::Kind::Arrow: {
      RoomManager* rooms = RoomManager::Instance();
      ArrowButton* arrow = tap.target == "left"   ? rooms->leftArrowButton.Get()
                           : tap.target == "down" ? rooms->downArrowButton.Get()
                                                  : rooms->rightArrowButton.Get();
      if (arrow) target = arrow->gameObject();
      break;
    }
  }
  if (!target) return "no object for " + tap.target;
  std::string error = driver_.TapObject(target);
  double w = Settle();
  if (waited) *waited = w;
  return error;
}

bool Explorer::DialogOpen() {
  GameObject* dialog = GameManager::Instance()->itemDialog.Get();
  return dialog && dialog->ActiveInHierarchy();
}

std::vector<std::string> Explorer::HeldItems() {
  std::vector<std::string> held;
  for (const auto& slot : ItemManager::Instance()->itemButtons) {
    if (slot && slot->GetItemType() != ItemTypes::None)
      held.push_back(engine::EnumName(slot->GetItemType()));
  }
  return held;
}

std::string Explorer::Tidy(std::vector<TimedTap>* timed, int* taps) {
  auto tap = [&](const Tap& t) {
    double waited = 0;
    std::string error = Apply(t, &waited);
    if (timed) timed->push_back({t, waited});
    if (taps) ++*taps;
    return error;
  };
  const auto& slots = ItemManager::Instance()->itemButtons;
  auto slotWith = [&slots](ItemButton::ButtonStatus status) {
    for (size_t i = 0; i < slots.size(); ++i) {
      if (slots[i] && slots[i]->GetStatus() == status) return static_cast<int>(i);
    }
    return -1;
  };
  // An open dialog closes by tapping its zoomed slot, which also clears the selection.
  // After a combination the zoomed item may be gone from its slot: then its close button.
  if (DialogOpen()) {
    int zoomed = slotWith(ItemButton::ButtonStatus::Zoomed);
    if (zoomed >= 0) return tap({Tap::Kind::Slot, std::string(1, static_cast<char>('0' + zoomed))});
    for (GameObject* o : engine::TappableObjects(E())) {
      if (o->GetComponent<ItemDialogCloseButton>()) return tap({Tap::Kind::Object, o->Path()});
    }
    return "the item dialog is open with neither a zoomed slot nor a close button in reach";
  }
  int selected = slotWith(ItemButton::ButtonStatus::Selected);
  if (selected < 0) return {};
  const Tap slot{Tap::Kind::Slot, std::string(1, static_cast<char>('0' + selected))};
  std::string error = tap(slot);
  if (error.empty()) error = tap(slot);
  return error;
}

std::string Explorer::ApplyMove(int move, std::vector<TimedTap>* timed, std::string* fullBarItem,
                                int* taps) {
  engine::Log::TakeNew(logCursor_);
  int made = 0;
  for (const Tap& tap : moves_[static_cast<size_t>(move)].taps) {
    if (GoalReached()) break;
    double waited = 0;
    Tap resolved;
    std::string error = Apply(tap, &waited, &resolved);
    if (!error.empty()) return error;
    ++made;
    if (timed) timed->push_back({resolved, waited});
  }
  if (!GoalReached()) {
    std::string error = Tidy(timed, &made);
    if (!error.empty()) return error;
  }
  if (taps) *taps = made;
  if (fullBarItem) {
    // The bar refuses a seventh item in the bar itself and, before that, in the behaviours that
    // would hand one out ("inventory full, Item012 stays in the view").
    for (const engine::LogLine& line : engine::Log::TakeNew(logCursor_)) {
      size_t at = line.text.find(kFullBarLog);
      if (at == std::string::npos) at = line.text.find(kInventoryFullLog);
      if (at == std::string::npos) continue;
      size_t item = line.text.find("Item", at);
      if (item == std::string::npos) continue;
      size_t end = item + 4;
      while (end < line.text.size() && std::isdigit(static_cast<unsigned char>(line.text[end])))
        ++end;
      *fullBarItem = line.text.substr(item, end - item);
    }
  }
  return {};
}

int Explorer::MoveId(Move move) {
  std::string key = move.label;
  auto it = moveIds_.find(key);
  if (it != moveIds_.end()) return it->second;
  moves_.push_back(std::move(move));
  int id = static_cast<int>(moves_.size()) - 1;
  moveIds_.emplace(std::move(key), id);
  return id;
}

std::vector<Move> Explorer::Moves() {
  std::vector<Move> out;
  Room* room = CurrentRoom();
  GameObject* view = room ? room->gameObject() : nullptr;
  GameManager* game = GameManager::Instance();
  GameObject* dialog = game->itemDialog.Get();
  RoomManager* rooms = RoomManager::Instance();
  std::vector<GameObject*> tappable = engine::TappableObjects(E());
  auto reachable = [&tappable](const GameObject* o) {
    return std::find(tappable.begin(), tappable.end(), o) != tappable.end();
  };
  for (GameObject* o : tappable) {
    if (o->GetComponent<LogicBaseButton>() || o->GetComponent<OrderLogicButton>() ||
        o->GetComponent<LogicCheckBaseButton>() || IsOrderAnswer(o))
      continue;
    if (o->GetComponent<ItemButton>()) continue;  // the bar is part of the moves below
    const std::pair<const char*, ArrowButton*> arrows[] = {
        {"left", rooms->leftArrowButton.Get()},
        {"down", rooms->downArrowButton.Get()},
        {"right", rooms->rightArrowButton.Get()}};
    bool isArrow = false;
    for (const auto& [name, arrow] : arrows) {
      if (arrow && arrow->gameObject() == o) {
        out.push_back({{{Tap::Kind::Arrow, name}}, std::string("arrow ") + name, false, ""});
        isArrow = true;
      }
    }
    if (isArrow) continue;
    if (IsUnder(o, view) && !IsUnder(o, dialog)) {
      out.push_back({{{Tap::Kind::Object, o->Path()}}, "tap " + o->Path(), true, ""});
    }
  }
  // Dial puzzles: every dial turned to its answer, when they are all within reach.
  for (const auto& link : checks_) {
    LogicCheckBaseButton* check = link.Get();
    if (!check || !reachable(check->gameObject())) continue;
    Move move;
    bool ok = true, atAnswer = true;
    for (size_t i = 0; i < check->buttons.size() && ok; ++i) {
      LogicBaseButton* dial = check->buttons[i].Get();
      int max = dial ? dial->GetMaxIndex() : 0;
      if (!dial || i >= check->answers.size() || max <= 0 || check->answers[i] < 0 ||
          check->answers[i] >= max || !reachable(dial->gameObject())) {
        ok = false;
        break;
      }
      int turns = ((check->answers[i] - dial->currentIndex) % max + max) % max;
      if (turns) atAnswer = false;
      for (int t = 0; t < turns; ++t)
        move.taps.push_back({Tap::Kind::Object, dial->gameObject()->Path()});
    }
    if (!ok) continue;
    move.taps.push_back({Tap::Kind::Object, check->gameObject()->Path()});
    move.label = (atAnswer ? "" : "dials to the answer, ") + std::string("tap ") +
                 check->gameObject()->Path();
    out.push_back(std::move(move));
  }
  // Order puzzles: the answer sequence entered, when it is not entered already.
  for (const auto& link : orders_) {
    MoveAfterOrderLogicRoomManager* order = link.Get();
    if (!order || order->gameObject() != view || order->answers.empty()) continue;
    bool entered = order->index == static_cast<int>(order->answers.size()) &&
                   std::equal(order->answers.begin(), order->answers.end(), order->inputs.begin());
    if (entered) continue;
    Move move;
    bool ok = true;
    for (OrderButtonTypes wanted : order->answers) {
      OrderLogicButton* button = nullptr;
      for (const auto& b : order->orderButtons) {
        if (b && b->buttonType == wanted && reachable(b->gameObject())) button = b.Get();
      }
      if (!button) {
        ok = false;
        break;
      }
      move.taps.push_back({Tap::Kind::Object, button->gameObject()->Path()});
    }
    if (!ok) continue;
    std::string check;
    if (EventButton* answer = order->orderAnswerButton.Get()) {
      if (!reachable(answer->gameObject())) continue;
      check = answer->gameObject()->Path();
      move.taps.push_back({Tap::Kind::Object, check});
    }
    move.label = "order of " + order->gameObject()->Path() + " entered" +
                 (check.empty() ? "" : ", tap " + check);
    out.push_back(std::move(move));
  }
  return out;
}

// Combinations: each item zoomed, each hotspot of its dialog tapped. What the dialog offers
// depends on the items and flags only, so it is looked up once per progress.
std::vector<Move> Explorer::DialogMoves(const StateRecord& state) {
  // The key's bar, item and flag fields (view|bar|items|flags|...).
  size_t from = state.key.find('|');
  size_t to = from;
  for (int field = 0; field < 3 && to != std::string::npos; ++field)
    to = state.key.find('|', to + 1);
  const std::string cacheKey = state.key.substr(from, to - from);
  if (auto it = dialogMoves_.find(cacheKey); it != dialogMoves_.end()) return it->second;
  std::vector<Move> out;
  GameObject* dialog = GameManager::Instance()->itemDialog.Get();
  for (const std::string& item : HeldItems()) {
    Restore(state);
    const Tap zoom{Tap::Kind::Item, item};
    if (!Apply(zoom, nullptr).empty() || !Apply(zoom, nullptr).empty() || !DialogOpen()) continue;
    for (GameObject* o : engine::TappableObjects(E())) {
      if (!IsUnder(o, dialog) || o->GetComponent<ItemDialogCloseButton>()) continue;
      dialogItems_.insert(item);
      Move move{{zoom, zoom, {Tap::Kind::Object, o->Path()}},
                "zoom " + item + ", tap " + o->Path(),
                true,
                item};
      out.push_back(std::move(move));
    }
  }
  if (std::getenv("ESCAPE_SOLVER_TRACE")) {
    std::cerr << "dialog moves for " << cacheKey << ":";
    for (const Move& m : out) std::cerr << " [" << m.label << "]";
    std::cerr << "\n";
  }
  dialogMoves_.emplace(cacheKey, out);
  return out;
}

StateSummary Explorer::Summary() {
  StateSummary s;
  if (Room* room = CurrentRoom()) s.view = room->gameObject()->Name();
  for (const auto& link : ItemManager::Instance()->itemButtons) {
    ItemButton* slot = link.Get();
    if (!slot || slot->GetItemType() == ItemTypes::None) continue;
    std::string name = engine::EnumName(slot->GetItemType());
    s.held.push_back(name);
    if (slot->GetStatus() == ItemButton::ButtonStatus::Selected)
      s.selected.push_back(name + " (selected)");
    if (slot->GetStatus() == ItemButton::ButtonStatus::Zoomed)
      s.selected.push_back(name + " (zoomed)");
  }
  DataManager* data = DataManager::Instance();
  if (data->itemStatus) {
    for (size_t n = 0; n < data->itemStatus->size(); ++n) {
      if ((*data->itemStatus)[n] == ItemStatus::Used)
        s.used.push_back(engine::EnumName(static_cast<ItemTypes>(n)));
    }
  }
  if (data->flagStatus) {
    for (size_t n = 0; n < data->flagStatus->size(); ++n) {
      if ((*data->flagStatus)[n] != LogicStatus::None)
        s.flags.push_back(engine::EnumName(static_cast<LogicFlags>(n)));
    }
  }
  return s;
}

// Plays moves from a fresh start of the stage (a new engine would be cleaner, but a restore to
// the first state is exactly that state) and gives back the taps with their waits.
std::vector<TimedTap> Explorer::Replay(const std::vector<int>& moves, bool* ok) {
  Restore(states_.front());
  std::vector<TimedTap> timed;
  *ok = true;
  for (int move : moves) {
    if (!ApplyMove(move, &timed, nullptr).empty()) *ok = false;
  }
  return timed;
}

SolveResult Explorer::Run() {
  SolveResult result;
  auto begin = std::chrono::steady_clock::now();
  if (!Start(result)) return result;
  result.started = true;
  Collect();

  StateRecord first;
  first.anchor = Capture();
  first.key = Key();
  first.goal = GoalReached();
  states_.push_back(first);
  stateIds_.emplace(first.key, 0);
  struct FullBar {
    int from, move;
    std::string item;
  };
  std::vector<FullBar> fullBars;
  std::set<std::pair<int, std::string>> fullBarSeen;

  // Closure first: the states of one progress (the same bar, items and flags in other views or
  // with a view's own state) are explored before any other progress, so that what a progress
  // allows is known whole. A plain gain found anywhere in it is the one way on from that
  // progress (see IsPlainGain); otherwise every other outcome is kept, once the progress is done.
  struct Pending {
    int from = 0, move = 0, taps = 0;
    StateRecord record;
  };
  struct ProgressInfo {
    int open = 0;
    bool gained = false;
    std::vector<Pending> pending;
  };
  std::unordered_map<std::string, ProgressInfo> progress;
  std::deque<int> work;
  auto insert = [&](StateRecord record, bool front) {
    auto [it, inserted] = stateIds_.emplace(record.key, static_cast<int>(states_.size()));
    if (!inserted) return it->second;
    const bool goal = record.goal;
    const std::string p = ProgressOf(record.key);
    states_.push_back(std::move(record));
    if (!goal) {
      ++progress[p].open;
      if (front) {
        work.push_front(it->second);
      } else {
        work.push_back(it->second);
      }
    }
    return it->second;
  };
  ++progress[ProgressOf(first.key)].open;
  work.push_back(0);

  bool capped = false;
  while (!work.empty()) {
    const int next = work.front();
    work.pop_front();
    const std::string p = ProgressOf(states_[static_cast<size_t>(next)].key);
    if (static_cast<long>(states_.size()) >= options_.solveMaxStates) {
      capped = true;
      break;
    }
    const StateRecord state = states_[static_cast<size_t>(next)];
    Restore(state);
    if (Key() != state.key) ++result.restoreMismatches;
    const std::vector<std::string> held = HeldItems();
    const std::vector<ItemStatus> itemsBefore =
        DataManager::Instance()->itemStatus.value_or(std::vector<ItemStatus>{});
    const std::vector<LogicStatus> flagsBefore =
        DataManager::Instance()->flagStatus.value_or(std::vector<LogicStatus>{});
    std::vector<Move> direct = Moves();
    std::vector<int> ids;
    for (Move& m : direct) ids.push_back(MoveId(std::move(m)));
    const size_t directCount = ids.size();
    bool fresh = true;
    bool dialogsAdded = false;
    for (size_t k = 0;; ++k) {
      // The combinations once the taps in reach are tried (they need probing the dialog).
      if (k >= directCount && !dialogsAdded) {
        dialogsAdded = true;
        std::vector<Move> combinations = DialogMoves(state);
        fresh = false;
        std::vector<int> tail(ids.begin() + static_cast<long>(k), ids.end());
        ids.resize(k);
        for (Move& m : combinations) ids.push_back(MoveId(std::move(m)));
        ids.insert(ids.end(), tail.begin(), tail.end());
      }
      if (k >= ids.size()) break;
      const int move = ids[k];
      if (!fresh) Restore(state);
      fresh = false;
      std::string fullItem;
      const uint64_t readsBefore = ItemManager::Instance()->SelectionReads();
      int taps = 0;
      std::string error = ApplyMove(move, nullptr, &fullItem, &taps);
      ++result.edges;
      if (!error.empty()) continue;  // a puzzle's taps that the view refused: nothing to learn
      // A tap that asked what was selected is tried again with each other item selected first.
      const Move made = moves_[static_cast<size_t>(move)];
      if (ItemManager::Instance()->SelectionReads() != readsBefore && made.selectable) {
        for (const std::string& item : held) {
          if (item == made.zoomedItem) continue;
          Move variant;
          const Tap select{Tap::Kind::Item, item};
          variant.taps = made.taps;
          variant.taps.insert(variant.taps.end() - 1, select);
          variant.label = made.label + " with " + item + " selected";
          variant.zoomedItem = made.zoomedItem;
          ids.push_back(MoveId(std::move(variant)));
        }
      }
      if (!fullItem.empty() && fullBarSeen.insert({move, fullItem}).second) {
        fullBars.push_back({next, move, fullItem});
      }
      StateRecord record;
      record.key = Key();
      record.goal = GoalReached();
      if (auto known = stateIds_.find(record.key); known != stateIds_.end()) {
        if (ProgressOf(record.key) == p || record.goal || !progress[p].gained) {
          states_[static_cast<size_t>(next)].out.push_back({known->second, move, taps});
        }
        continue;
      }
      Room* room = CurrentRoom();
      const std::string view = room ? room->gameObject()->Path() : "";
      if (view == state.anchor->view) {
        record.anchor = state.anchor;
        record.suffix = state.suffix;
        record.suffix.push_back(move);
      } else {
        record.anchor = Capture();
      }
      const bool local = ProgressOf(record.key) == p && !record.goal;
      ProgressInfo& info = progress[p];
      if (local || record.goal) {
        int to = insert(std::move(record), local);
        states_[static_cast<size_t>(next)].out.push_back({to, move, taps});
      } else if (info.gained) {
        continue;  // this progress goes on through its gain only
      } else if (IsPlainGain(itemsBefore, flagsBefore, state.anchor->view,
                             !made.zoomedItem.empty())) {
        ++result.pickUpsTakenAtOnce;
        progress[p].gained = true;
        progress[p].pending.clear();
        int to = insert(std::move(record), false);
        states_[static_cast<size_t>(next)].out.push_back({to, move, taps});
      } else {
        info.pending.push_back({next, move, taps, std::move(record)});
      }
    }
    ProgressInfo& info = progress[p];
    if (--info.open == 0 && !info.gained) {
      std::vector<Pending> pending = std::move(info.pending);
      info.pending.clear();
      for (Pending& later : pending) {
        if (std::getenv("ESCAPE_SOLVER_TRACE"))
          std::cerr << "branch: " << moves_[static_cast<size_t>(later.move)].label << "\n";
        int to = insert(std::move(later.record), false);
        states_[static_cast<size_t>(later.from)].out.push_back({to, later.move, later.taps});
      }
    }
  }
  result.complete = !capped;
  if (const char* dump = std::getenv("ESCAPE_SOLVER_DUMP")) {
    std::ofstream out(dump);
    for (const StateRecord& st : states_) out << st.key << "\n";
  }
  result.states = static_cast<long>(states_.size());

  // Shortest ways (in taps) from the first state, and the states that can still reach a clear.
  const size_t n = states_.size();
  std::vector<long> dist(n, -1);
  std::vector<std::pair<int, int>> via(n, {-1, -1});
  using Item = std::pair<long, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
  dist[0] = 0;
  queue.push({0, 0});
  while (!queue.empty()) {
    auto [d, s] = queue.top();
    queue.pop();
    if (d != dist[static_cast<size_t>(s)]) continue;
    for (const Edge& e : states_[static_cast<size_t>(s)].out) {
      const int to = e.to, move = e.move;
      long nd = d + e.taps;
      if (dist[static_cast<size_t>(to)] < 0 || nd < dist[static_cast<size_t>(to)]) {
        dist[static_cast<size_t>(to)] = nd;
        via[static_cast<size_t>(to)] = {s, move};
        queue.push({nd, to});
      }
    }
  }
  auto wayTo = [&](int s) {
    std::vector<int> moves;
    for (int at = s; via[static_cast<size_t>(at)].first >= 0;
         at = via[static_cast<size_t>(at)].first)
      moves.push_back(via[static_cast<size_t>(at)].second);
    std::reverse(moves.begin(), moves.end());
    return moves;
  };
  std::vector<std::vector<int>> into(n);
  for (size_t s = 0; s < n; ++s) {
    for (const Edge& e : states_[s].out)
      into[static_cast<size_t>(e.to)].push_back(static_cast<int>(s));
  }
  std::vector<bool> alive(n, false);
  std::deque<int> back;
  int bestGoal = -1;
  for (size_t s = 0; s < n; ++s) {
    if (!states_[s].goal) continue;
    alive[s] = true;
    back.push_back(static_cast<int>(s));
    if (bestGoal < 0 || dist[s] < dist[static_cast<size_t>(bestGoal)])
      bestGoal = static_cast<int>(s);
  }
  while (!back.empty()) {
    int s = back.front();
    back.pop_front();
    for (int from : into[static_cast<size_t>(s)]) {
      if (alive[static_cast<size_t>(from)]) continue;
      alive[static_cast<size_t>(from)] = true;
      back.push_back(from);
    }
  }

  bool replayOk = true;
  if (bestGoal >= 0) {
    result.cleared = true;
    result.clearTaps = dist[static_cast<size_t>(bestGoal)];
    result.clearWay = Replay(wayTo(bestGoal), &replayOk);
    if (!replayOk || !GoalReached()) result.error = "the shortest way to the clear did not replay";
  }
  // Dead ends: reachable states that cannot reach the clear, grouped by the step into them
  // from a state that still could; each group reported by its shortest way.
  if (result.complete) {
    std::map<int, DeadEnd> byMove;
    std::map<int, long> bestDist;
    for (size_t s = 0; s < n; ++s) {
      if (alive[s]) continue;
      ++result.deadStates;
      auto [from, move] = via[s];
      bool entry = false;
      for (int pred : into[s]) entry = entry || alive[static_cast<size_t>(pred)];
      if (!entry) continue;
      // The step into it from a live state on its shortest way, else from any live state.
      if (from < 0 || !alive[static_cast<size_t>(from)]) {
        for (int pred : into[s]) {
          if (!alive[static_cast<size_t>(pred)]) continue;
          for (const Edge& e : states_[static_cast<size_t>(pred)].out)
            if (e.to == static_cast<int>(s)) move = e.move;
        }
      }
      DeadEnd& group = byMove[move];
      ++group.statesLikeIt;
      if (!bestDist.count(move) || dist[s] < bestDist[move]) {
        bestDist[move] = dist[s];
        group.lastStep = moves_[static_cast<size_t>(move)].label;
        bool ok = true;
        group.way = Replay(wayTo(static_cast<int>(s)), &ok);
        group.state = Summary();
      }
    }
    for (auto& [move, group] : byMove) result.deadEnds.push_back(std::move(group));
    std::sort(result.deadEnds.begin(), result.deadEnds.end(),
              [](const DeadEnd& a, const DeadEnd& b) { return a.way.size() < b.way.size(); });
  }
  for (const FullBar& full : fullBars) {
    Overflow overflow;
    overflow.item = full.item;
    std::vector<int> moves = wayTo(full.from);
    bool ok = true;
    overflow.way = Replay(moves, &ok);
    overflow.state = Summary();
    std::vector<TimedTap> last;
    ApplyMove(full.move, &last, nullptr);
    overflow.way.insert(overflow.way.end(), last.begin(), last.end());
    result.overflows.push_back(std::move(overflow));
  }
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  return result;
}

}  // namespace

SolveResult Solve(const AppOptions& options) {
  AppOptions o = options;
  o.saveInMemory = true;
  o.profile.headless = true;
  Explorer explorer(o);
  return explorer.Run();
}

}  // namespace escape::solver
