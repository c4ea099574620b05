// The item inspection dialog: one inventory item shown enlarged.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "game/progress/progress_enums.h"

namespace escape {

struct ItemCombination;

// On the dialog object; each stage puts its own subclass there (in the stage's folder),
// which adds combination hotspots and overrides UpdateScreen (calling this
// one first). Opened and closed by GameManager; saves nothing.
class ItemDialog : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "ItemDialog";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("itemImage", &Self::itemImage).Required();
  }

  engine::Link<engine::Image> itemImage;  // the enlarged picture
  ItemTypes ItemType = ItemTypes::None;   // written by GameManager::ShowItemDialog and subclasses

  // Shows ItemType's picture; with None the previous picture stays.
  virtual void UpdateScreen();
  void SetItemType(ItemTypes newItemType);

  // Every combination the dialog can make, for the content checks (which items can be got and
  // which are needed). The stage's subclass lists those its hotspots run.
  virtual std::vector<ItemCombination> Combinations() const;

 protected:
  // Runs UpdateScreen each time the dialog opens.
  void OnEnable() override;
};

}  // namespace escape
