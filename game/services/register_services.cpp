// Registers the services' components.
#include "game/services/register_services.h"

#include "engine/data/registry.h"
#include "game/services/ad_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/confirm_dialog_manager.h"
#include "game/services/dialog_buttons.h"
#include "game/services/hide_webgl.h"
#include "game/services/link_buttons.h"
#include "game/services/loading_scene_manager.h"
#include "game/services/option_dialog.h"
#include "game/services/purchaser.h"

namespace escape {

// Adds the component types of the services to the registry it is given, one Add for each type. It
// has no conditions and keeps no state, so the same set is registered on every platform. A new
// component here needs its header included above and its own Add line.
void RegisterServiceComponents(engine::ComponentRegistry& registry) {
  registry.Add<AdManager>();
  registry.Add<LoadingSceneManager>();
  registry.Add<OptionDialog>();
  registry.Add<Purchaser>();
  registry.Add<AnalyticsManager>();
  registry.Add<OpenURLButton>();
  registry.Add<OtherAppButton>();
  registry.Add<AdsButton>();
  registry.Add<ConfirmDialogManager>();
  registry.Add<HideWebGL>();
  registry.Add<DialogOpenButton>();
  registry.Add<DialogCloseButton>();
}

}  // namespace escape
