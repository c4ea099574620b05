// Configuration of one pair of objects switched by a flag: one before it is Clear, one after.
#include "game/puzzles/logic_parameter.h"

#include "game/progress/data_manager.h"

namespace escape {

void LogicParameter::Show() const {
  const bool clear = DataManager::Instance()->IsClearFlag(LogicFlag);
  if (engine::GameObject* before = ObjectBeforeClear.Get()) before->SetActive(!clear);
  if (engine::GameObject* after = ObjectAfterClear.Get()) after->SetActive(clear);
}

void LogicParameter::SetEnable(bool enable) const {
  if (engine::GameObject* before = ObjectBeforeClear.Get()) before->SetActive(enable);
  if (engine::GameObject* after = ObjectAfterClear.Get()) after->SetActive(enable);
}

}  // namespace escape
