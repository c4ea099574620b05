// The game's keys of the automation state line.
#include "game/automation/game_state.h"

#include "engine/core/engine.h"
#include "game/items/item_manager.h"
#include "game/progress/data_manager.h"
#include "game/progress/original_manager.h"
#include "game/rooms/room_manager.h"
#include "game/shell/game_manager.h"
#include "game/shell/title_manager.h"

namespace escape {
namespace {

// An empty link counts as closed. The test covers the parents too, so a dialog switched on beneath
// a hidden parent is not listed.
bool Open(const engine::Link<engine::GameObject>& dialog) {
  return dialog && dialog->ActiveInHierarchy();
}

}  // namespace

// The title is handled first and the game second, without an else: if both were active, "screen"
// would end as "game" and the dialogs of both would share one list. If neither is active, nothing
// is written.
void AddScreenState(engine::Engine& engine, nlohmann::json& state) {
  engine::GameObject* titleObject = engine.FindWithTag("Title");
  TitleManager* title = titleObject ? titleObject->GetComponent<TitleManager>() : nullptr;
  if (title && title->IsTitleActive()) {
    state["screen"] = "title";
    if (Open(title->resetDialog)) state["dialogs"].push_back("reset");
    if (Open(title->optionDialog)) state["dialogs"].push_back("options");
    if (Open(title->languageDialog)) state["dialogs"].push_back("language");
  }
  if (!GameManager::Exists()) return;
  GameManager* game = GameManager::Instance();
  if (!game->IsGameActive()) return;
  state["screen"] = "game";
  const std::pair<const char*, const engine::Link<engine::GameObject>*> dialogs[] = {
      {"item", &game->itemDialog},
      {"hint", &game->hintDialog},
      {"clear", &game->clearDialog},
      {"review", &game->reviewDialog},
      {"help", &game->helpDialog}};
  for (const auto& [name, dialog] : dialogs) {
    if (Open(*dialog)) state["dialogs"].push_back(name);
  }
  // Only an animation locks the item dialog's group (HideUI); the dialog itself locks the views.
  engine::CanvasGroup* dialogGroup = game->itemDialogCanvasGroup.Get();
  // A missing canvas group reads as false, not as an absent key.
  state["locked"] = dialogGroup && dialogGroup->Locked();
}

void AddViewState(engine::Engine&, nlohmann::json& state) {
  if (!RoomManager::Exists()) return;
  if (Room* room = RoomManager::Instance()->currentRoom.Get()) {
    state["view"] = room->gameObject()->Name();
  }
}

void AddInventoryState(engine::Engine&, nlohmann::json& state) {
  if (!ItemManager::Exists()) return;
  // Every link gives an entry, even an empty one, so the position in the list equals the number
  // the `slot` command takes. An unconfigured slot therefore looks the same as an empty one: a
  // null item with status "None".
  for (const auto& link : ItemManager::Instance()->itemButtons) {
    ItemButton* slot = link.Get();
    nlohmann::json entry{{"item", nullptr}, {"status", "None"}};
    if (slot) {
      if (slot->GetItemType() != ItemTypes::None)
        entry["item"] = engine::EnumName(slot->GetItemType());
      entry["status"] = engine::EnumName(slot->GetStatus());
    }
    state["inventory"].push_back(entry);
  }
}

void AddProgressState(engine::Engine&, nlohmann::json& state) {
  if (!DataManager::Exists()) return;
  DataManager* data = DataManager::Instance();
  auto& items = state["progress"]["items"];
  if (data->itemStatus) {
    // The position in the saved list is the ItemTypes value itself, so n is cast back to get the
    // name. Items still at None are left out, which keeps the state line short.
    for (size_t n = 0; n < data->itemStatus->size(); ++n) {
      ItemStatus status = (*data->itemStatus)[n];
      if (status != ItemStatus::None) {
        items[engine::EnumName(static_cast<ItemTypes>(n))] = engine::EnumName(status);
      }
    }
  }
  // The saved slots, as a restart rebuilds the bar from them (the bar itself shows only in play).
  auto& slots = state["progress"]["slots"];
  // Set to an array before the saved data is looked at, so without saved slots the key reads as an
  // empty list and not null.
  slots = nlohmann::json::array();
  if (data->belongingItems) {
    for (ItemTypes item : *data->belongingItems) {
      if (item == ItemTypes::None) {
        // An empty slot is kept as null, since dropping it would move later items forward: a saved
        // bar of item, None, item must stay three entries long.
        slots.push_back(nullptr);
      } else {
        slots.push_back(engine::EnumName(item));
      }
    }
  }
  auto& flags = state["progress"]["flags"];
  if (data->flagStatus) {
    for (size_t n = 0; n < data->flagStatus->size(); ++n) {
      LogicStatus status = (*data->flagStatus)[n];
      if (status != LogicStatus::None) {
        // Flags are written as the status number, unlike items, whose status is written by name;
        // expectations in scripts have to match that.
        flags[engine::EnumName(static_cast<LogicFlags>(n))] = static_cast<int32_t>(status);
      }
    }
  }
}

void AddGameState(engine::Engine& engine, nlohmann::json& state) {
  AddScreenState(engine, state);
  AddViewState(engine, state);
  AddInventoryState(engine, state);
  AddProgressState(engine, state);
}

void AddHintState(engine::Engine& engine, nlohmann::json& state) {
  // Written first so that the key is present as null on the early return below.
  state["hint"] = nullptr;
  engine::GameObject* object = engine.FindWithTag("Original");
  OriginalManager* original = object ? object->GetComponent<OriginalManager>() : nullptr;
  // The table reads saved progress; without a progress model there is nothing to ask.
  if (!original || !DataManager::Exists()) return;
  // The list of ids becomes a JSON array, computed anew from progress each time the state is asked
  // for.
  state["hint"] = original->showHintMessage();
}

}  // namespace escape
