// Wick's toll: the three pennies of the bridge, shared by the river bank's views.
#include "game/stages/ombrey/ombrey_coins.h"

#include "game/progress/data_manager.h"

namespace escape {

bool TollPaid() {
  const DataManager* data = DataManager::Instance();
  bool paid = true;
  for (ItemTypes penny : kWickPennies) paid = data->UsedItem(penny) && paid;
  return paid;
}

}  // namespace escape
