// Pictures that follow a chain of used items, shared by Ombrey's kitchen views.
#include "game/stages/ombrey/ombrey_pictures.h"

#include "game/progress/data_manager.h"

namespace escape {

int HighestUsed(std::initializer_list<ItemTypes> chain) {
  const DataManager* data = DataManager::Instance();
  int number = 0;
  int position = 1;
  for (ItemTypes item : chain) {
    if (data->UsedItem(item)) number = position;
    ++position;
  }
  return number;
}

}  // namespace escape
