// The progress model of one stage: inventory slots, item states, flags; every change saved at once
// (the store writes what one step saved in one go: docs/save-format.md, the commit point).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/singleton.h"
#include "game/progress/original_manager.h"
#include "game/progress/progress_enums.h"

namespace escape {

// Belongs to the stage scene (dontDestroyObject false) and runs its Awake before every other
// component of the scene, so progress is loaded before anyone reads it.
//
// Awake: finds the OriginalManager on the object tagged "Original", takes its saveDataDir as
// filePath, loads (a first run creates the file: item_belonging, item_status, flag_status, then
// is_data_created, in this order) and marks every puzzle for an input wipe.
//
// Errors: an index outside a list (negative, or at or past its end) throws std::out_of_range and
// changes and saves nothing; so do operations on a list that is absent from the file. The one
// exception is getItemStatus, which answers None at or past the end (and for an absent list).
// Store failures reach the caller: every saving operation returns the store's answer (false: the
// value was refused; the change stays in these lists all the same). A write that fails at the end
// of the step is the store's to retry and to raise (docs/save-format.md); the game screen shows
// it. The callers go on either way: the player's progress is kept in memory.
//
// The stage's file is declared to the store with its schema (save_schemas.h) before it is read, so
// a list of the wrong length or type (a damaged or foreign file) never loads: the store treats
// the file as damaged and answers from the backup, or a fresh start. So an in-range index never
// fails because of what an old file held. A slot holding an unknown item, or an item another
// slot already holds, loads as empty.
class DataManager : public engine::SingletonComponent<DataManager> {
 public:
  static constexpr std::string_view kTypeName = "DataManager";
  static constexpr int kExecutionOrder = -200;

  static constexpr const char* SAVE_KEY_DATA_CREATED = "is_data_created";
  static constexpr const char* SAVE_KEY_ITEM_BELONGING = "item_belonging";
  static constexpr const char* SAVE_KEY_ITEM_STATUS = "item_status";
  static constexpr const char* SAVE_KEY_FLAG_STATUS = "flag_status";
  static constexpr const char* SAVE_KEY_SOUND_SETTINGS = "sound_setting";
  static constexpr const char* SAVE_KEY_GAME_STARTED = "is_game_started";

  static constexpr int kBelongingLength = 6;  // ItemManager::MAX_ITEM_NUM

  template <class Self, class B>
  static void Describe(B&) {}

  // Absent (nullopt) only when the file holds the marker but not the list.
  std::optional<std::vector<ItemTypes>> belongingItems;  // slot i -> item, None = empty
  std::optional<std::vector<ItemStatus>> itemStatus;     // item value n -> status
  std::optional<std::vector<LogicStatus>> flagStatus;    // flag value n -> status (any int32)
  std::vector<bool> resetList;                           // flag n: wipe puzzle input; never saved
  engine::Link<OriginalManager> originalManager;
  std::string filePath;  // copy of originalManager->saveDataDir

  void Load();
  // Saves the belonging, item status and flag lists, in this order; true when all three were taken.
  bool Save();
  // Lists back to 6 x None, 100 x None, 200 x None, then Save. Keeps the data-created marker,
  // the sound setting, the started mark and resetList.
  bool ResetData();
  // resetList = 200 x true. No save.
  void ResetInput();
  // resetList[flagType] = false. Nothing is saved, whatever the name says.
  void SaveInput(LogicFlags flagType);
  bool NeedReset(LogicFlags flagType) const;

  bool SaveSoundSetting(bool isSoundOff);
  bool LoadSoundSetting() const;  // default false: sound on
  bool SaveGameStarted(bool isStarted);
  bool LoadGameStarted() const;  // default false

  // Change one entry, then save the whole list; the store's answer.
  bool SaveBelongingItem(int index, ItemTypes type);
  bool SaveItemStatus(ItemTypes type, ItemStatus status);
  bool SaveFlagStatus(LogicFlags flagType, LogicStatus status);

  ItemTypes GetBelongingItem(int index) const;
  ItemStatus getItemStatus(ItemTypes type) const;
  LogicStatus GetFlagStatus(LogicFlags flagType) const;
  bool GotItem(ItemTypes type) const;  // picked up at some time: carried or used up
  bool BelongItem(ItemTypes type) const;
  bool UsedItem(ItemTypes type) const;
  bool IsClearFlag(LogicFlags flagType) const;

 protected:
  void Awake() override;
};

}  // namespace escape
