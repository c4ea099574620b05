// The progress model of one stage.
#include "game/progress/data_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/progress/save_schemas.h"
#include "game/progress/save_store.h"

namespace escape {
namespace {

// Holds one stage's item slots, item states and flags in memory and writes changes through to its
// save file. Awake picks the file, declares its shape, loads or creates the lists, and marks every
// flag's input as needing a reset. After that, getters read memory, while each setter changes one
// entry and saves that whole list. The sound setting and started mark bypass the lists and go
// straight to the store. A list can be unset after loading, and the Present helpers turn its use
// into an exception.
template <class L>
L& Present(std::optional<L>& list, const char* key) {
  if (!list)
    throw std::out_of_range(std::string("DataManager: no ") + key + " list in the save file");
  return *list;
}

// Read-only counterpart, used by the const getter GetBelongingItem.
template <class L>
const L& Present(const std::optional<L>& list, const char* key) {
  if (!list)
    throw std::out_of_range(std::string("DataManager: no ") + key + " list in the save file");
  return *list;
}

// Takes a signed index so that a negative one is caught before the cast to size_t would wrap it to
// a huge value. With length 5, index 5 throws with "outside 0..4".
void CheckIndex(long long index, size_t length, const char* what) {
  if (index < 0 || static_cast<size_t>(index) >= length) {
    throw std::out_of_range(std::string("DataManager: ") + what + " " + std::to_string(index) +
                            " outside 0.." + std::to_string(static_cast<long long>(length) - 1));
  }
}

// A slot can only hold a real item, and an item only one slot: anything else in a damaged file
// would put an unknown or doubled item into the bar. Such slots load as empty.
void SanitizeBelonging(std::optional<std::vector<ItemTypes>>& list, const std::string& file) {
  if (!list) return;
  std::vector<ItemTypes> seen;
  for (ItemTypes& slot : *list) {
    int value = static_cast<int>(slot);
    bool known = value >= 0 && value < kItemStatusLength;
    bool doubled = std::find(seen.begin(), seen.end(), slot) != seen.end();
    // Empty slots may repeat freely, so they skip both checks.
    if (slot == ItemTypes::None) continue;
    if (known && !doubled) {
      // The first slot holding an item keeps it and later ones are emptied: slots 3, 3 load as 3,
      // None when 3 is a known item.
      seen.push_back(slot);
      continue;
    }
    engine::Log::Error("Save file '" + file + "': item_belonging holds " +
                       (known ? "item " + std::to_string(value) + " twice"
                              : "unknown item " + std::to_string(value)) +
                       "; that slot loads empty");
    // Only the list in memory is repaired here; the file changes when the list is next saved.
    slot = ItemTypes::None;
  }
}

}  // namespace

void DataManager::Awake() {
  // Set ahead of the base Awake so that the base already runs with this value.
  dontDestroyObject = false;
  SingletonComponent::Awake();
  // A duplicate stops before it can read or create the save file.
  if (IsDuplicate()) return;
  engine::GameObject* original = engine().FindWithTag("Original");
  originalManager = original ? original->GetComponent<OriginalManager>() : nullptr;
  if (!originalManager) {
    throw std::logic_error("DataManager: no OriginalManager on an object tagged \"Original\"");
  }
  // Every store call in this class uses this name, so it must be set before Load.
  filePath = originalManager->saveDataDir;
  // Before the first read: a file of the wrong shape falls back to its backup.
  SaveStore::DeclareSchema(filePath, StageSaveSchema());
  Load();
  ResetInput();
}

void DataManager::Load() {
  if (!SaveStore::KeyExists(SAVE_KEY_DATA_CREATED, filePath)) {
    // The marker goes last, so an interrupted first run is simply repeated at the next start.
    ResetData();
    SaveStore::Save(SAVE_KEY_DATA_CREATED, true, filePath);
    return;
  }
  // A list left unset here stays unset: getItemStatus and GetFlagStatus then answer None, while
  // slot reads and list writes throw.
  belongingItems =
      SaveStore::Load(SAVE_KEY_ITEM_BELONGING, filePath, SaveStore::MaybeList<ItemTypes>());
  itemStatus = SaveStore::Load(SAVE_KEY_ITEM_STATUS, filePath, SaveStore::MaybeList<ItemStatus>());
  flagStatus = SaveStore::Load(SAVE_KEY_FLAG_STATUS, filePath, SaveStore::MaybeList<LogicStatus>());
  SanitizeBelonging(belongingItems, filePath);
}

bool DataManager::Save() {
  bool saved = SaveStore::Save(SAVE_KEY_ITEM_BELONGING,
                               Present(belongingItems, SAVE_KEY_ITEM_BELONGING), filePath);
  // The &= does not short-circuit, so the remaining lists are still written after one fails, and
  // the result is true only if all three succeed.
  saved &=
      SaveStore::Save(SAVE_KEY_ITEM_STATUS, Present(itemStatus, SAVE_KEY_ITEM_STATUS), filePath);
  saved &=
      SaveStore::Save(SAVE_KEY_FLAG_STATUS, Present(flagStatus, SAVE_KEY_FLAG_STATUS), filePath);
  return saved;
}

// Rebuilds the three lists at full length, which also replaces unset ones, so Save finds them all
// present. The other saved keys and resetList are untouched.
bool DataManager::ResetData() {
  belongingItems = std::vector<ItemTypes>(kBelongingLength, ItemTypes::None);
  itemStatus = std::vector<ItemStatus>(kItemStatusLength, ItemStatus::None);
  flagStatus = std::vector<LogicStatus>(kFlagStatusLength, LogicStatus::None);
  return Save();
}

// True means the flag's input still needs a reset. SaveInput clears a single entry, and this list
// is not written to the save file.
void DataManager::ResetInput() { resetList.assign(kFlagStatusLength, true); }

void DataManager::SaveInput(LogicFlags flagType) {
  CheckIndex(static_cast<int>(flagType), resetList.size(), "flag");
  resetList[static_cast<size_t>(flagType)] = false;
}

bool DataManager::NeedReset(LogicFlags flagType) const {
  CheckIndex(static_cast<int>(flagType), resetList.size(), "flag");
  return resetList[static_cast<size_t>(flagType)];
}

bool DataManager::SaveSoundSetting(bool isSoundOff) {
  return SaveStore::Save(SAVE_KEY_SOUND_SETTINGS, isSoundOff, filePath);
}

bool DataManager::LoadSoundSetting() const {
  // With nothing saved the answer is false, meaning sound on.
  return SaveStore::Load(SAVE_KEY_SOUND_SETTINGS, filePath, false);
}

bool DataManager::SaveGameStarted(bool isStarted) {
  return SaveStore::Save(SAVE_KEY_GAME_STARTED, isStarted, filePath);
}

bool DataManager::LoadGameStarted() const {
  return SaveStore::Load(SAVE_KEY_GAME_STARTED, filePath, false);
}

bool DataManager::SaveBelongingItem(int index, ItemTypes type) {
  auto& list = Present(belongingItems, SAVE_KEY_ITEM_BELONGING);
  CheckIndex(index, list.size(), "slot");
  // Memory changes before the write, so a false result still leaves the new item in the slot for
  // this session. The item and flag setters work the same way.
  list[static_cast<size_t>(index)] = type;
  return SaveStore::Save(SAVE_KEY_ITEM_BELONGING, list, filePath);
}

bool DataManager::SaveItemStatus(ItemTypes type, ItemStatus status) {
  auto& list = Present(itemStatus, SAVE_KEY_ITEM_STATUS);
  CheckIndex(static_cast<int>(type), list.size(), "item");
  list[static_cast<size_t>(type)] = status;
  return SaveStore::Save(SAVE_KEY_ITEM_STATUS, list, filePath);
}

bool DataManager::SaveFlagStatus(LogicFlags flagType, LogicStatus status) {
  auto& list = Present(flagStatus, SAVE_KEY_FLAG_STATUS);
  CheckIndex(static_cast<int>(flagType), list.size(), "flag");
  list[static_cast<size_t>(flagType)] = status;
  return SaveStore::Save(SAVE_KEY_FLAG_STATUS, list, filePath);
}

ItemTypes DataManager::GetBelongingItem(int index) const {
  const auto& list = Present(belongingItems, SAVE_KEY_ITEM_BELONGING);
  CheckIndex(index, list.size(), "slot");
  return list[static_cast<size_t>(index)];
}

ItemStatus DataManager::getItemStatus(ItemTypes type) const {
  int n = static_cast<int>(type);
  // A negative item is an error: length 0 makes CheckIndex throw for it.
  if (n < 0) CheckIndex(n, 0, "item");
  // An item beyond the end of the list counts as never obtained, so a shorter saved list can still
  // be read.
  if (!itemStatus || static_cast<size_t>(n) >= itemStatus->size()) return ItemStatus::None;
  return (*itemStatus)[static_cast<size_t>(n)];
}

// Stricter than getItemStatus: an unset list gives None, but a flag outside an existing list
// throws.
LogicStatus DataManager::GetFlagStatus(LogicFlags flagType) const {
  if (!flagStatus) return LogicStatus::None;
  CheckIndex(static_cast<int>(flagType), flagStatus->size(), "flag");
  return (*flagStatus)[static_cast<size_t>(flagType)];
}

// Used items count as got too, since any state other than None qualifies.
bool DataManager::GotItem(ItemTypes type) const { return getItemStatus(type) != ItemStatus::None; }
bool DataManager::BelongItem(ItemTypes type) const {
  return getItemStatus(type) == ItemStatus::Belonging;
}
bool DataManager::UsedItem(ItemTypes type) const { return getItemStatus(type) == ItemStatus::Used; }
bool DataManager::IsClearFlag(LogicFlags flagType) const {
  return GetFlagStatus(flagType) == LogicStatus::Clear;
}

}  // namespace escape
