// The shape of each of the game's save files, which the store checks every file it reads against.
#pragma once

#include "engine/io/save_schema.h"

namespace escape {

// A stage's progress file (the OriginalManager's saveDataDir): the data-created marker, 6 slots,
// 100 item states, 200 flags, the sound setting and the started mark.
engine::SaveSchema StageSaveSchema();

// "Collection": one cleared mark (a bool) per stage, keyed by its gameTitle.
inline constexpr const char* kCollectionSavePath = "Collection";
engine::SaveSchema CollectionSchema();

// "selected_language": the chosen language's name under the key of the same name.
inline constexpr const char* kLanguageSavePath = "selected_language";
engine::SaveSchema LanguageSchema();

}  // namespace escape
