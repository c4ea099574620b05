// The shape of each of the game's save files.
#include "game/progress/save_schemas.h"

#include "game/progress/data_manager.h"
#include "game/progress/progress_enums.h"

namespace escape {

// Builds the descriptions of the game's save files, each a fresh value that the caller hands to
// the store. The stage's list lengths come from the constants that also size the progress lists,
// so changing one changes which existing files still match.
engine::SaveSchema StageSaveSchema() {
  using engine::SaveType;
  engine::SaveSchema schema;
  schema.fields = {
      {DataManager::SAVE_KEY_DATA_CREATED, {SaveType::kBool, {}}},
      {DataManager::SAVE_KEY_ITEM_BELONGING,
       {SaveType::kIntList, static_cast<size_t>(DataManager::kBelongingLength)}},
      {DataManager::SAVE_KEY_ITEM_STATUS,
       {SaveType::kIntList, static_cast<size_t>(kItemStatusLength)}},
      {DataManager::SAVE_KEY_FLAG_STATUS,
       {SaveType::kIntList, static_cast<size_t>(kFlagStatusLength)}},
      {DataManager::SAVE_KEY_SOUND_SETTINGS, {SaveType::kBool, {}}},
      {DataManager::SAVE_KEY_GAME_STARTED, {SaveType::kBool, {}}},
  };
  return schema;
}

engine::SaveSchema CollectionSchema() {
  engine::SaveSchema schema;
  // The keys are stage titles, which are not known here, so one rule covers every key not listed
  // by name.
  schema.others = engine::SaveField{engine::SaveType::kBool, {}};
  return schema;
}

engine::SaveSchema LanguageSchema() {
  engine::SaveSchema schema;
  schema.fields = {{kLanguageSavePath, {engine::SaveType::kText, {}}}};
  return schema;
}

}  // namespace escape
