// Buttons that open pages outside the game: by language, the maker's apps, the cross-promotion.
#include "game/services/link_buttons.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/url_opener.h"
#include "game/services/confirm_dialog_manager.h"
#include "game/services/store_pages.h"
#include "game/sound/sound_manager.h"

namespace escape {
namespace {

// Turns taps into opened pages: each button picks an address by platform, and OpenURLButton by
// language too, then hands it to OpenAddress, which ignores an empty one and logs an error when
// the engine has no opener. The cross-promotion takes two steps: AdsButton shows the dialog, and
// the dialog's own tap opens the page.
void OpenAddress(engine::Engine& engine, std::string_view address) {
  if (address.empty()) return;
  if (auto* opener = engine.System<engine::services::UrlOpener>()) {
    opener->Open(address);
  } else {
    engine::Log::Error("No address opener in this build: " + std::string(address));
  }
}

bool OnIos(const engine::Component& c) {
  return c.engine().Profile().platform == engine::PlatformKind::IOS;
}

}  // namespace

// --- OpenURLButton ---------------------------------------------------------------------------

SystemLanguage DeviceSystemLanguage(const engine::Component& from) {
  // The profile holds the language as a name, which must match an enumerator's name to be
  // recognised.
  return engine::EnumFromName<SystemLanguage>(from.engine().Profile().systemLanguage)
      .value_or(SystemLanguage::Unknown);
}

std::string OpenURLButton::getURL(const URLData& data) const {
  return OnIos(*this) ? data.IosURL : data.AndroidURL;
}

void OpenURLButton::OnClicked() {
  SoundManager::Play("button");
  std::string address;
  const SystemLanguage language = DeviceSystemLanguage(*this);
  // Kept apart from the address because a matching entry may have an empty page for this platform;
  // it still counts as a match, so nothing opens and the default is not tried.
  bool matched = false;
  for (const URLData& entry : urlList) {
    if (entry.Language == language) {
      address = getURL(entry);
      matched = true;
      break;
    }
  }
  // The sign is tested before the cast, since -1 would become a huge index. With two entries, 0
  // and 1 are usable, while -1 or 2 means no fallback.
  if (!matched && defaultIndex >= 0 && static_cast<size_t>(defaultIndex) < urlList.size()) {
    address = getURL(urlList[static_cast<size_t>(defaultIndex)]);
  }
  OpenAddress(engine(), address);
}

// --- OtherAppButton --------------------------------------------------------------------------

OtherAppButton::OtherAppButton() : androidURL(kDeveloperPageAndroid), iosURL(kDeveloperPageIos) {}

void OtherAppButton::OnClicked() { OpenAddress(engine(), OnIos(*this) ? iosURL : androidURL); }

// --- AdsButton and its confirmation ----------------------------------------------------------

void AdsButton::Start() {
  engine::Image* image = icon.Get();
  // With no icons there is no valid index to draw, so the image keeps its configured sprite.
  if (!image || icons.empty()) return;
  // The upper bound is exclusive: three icons give 0, 1 or 2.
  const int pick = engine().RandomRange(0, static_cast<int>(icons.size()));
  image->sprite = icons[static_cast<size_t>(pick)];
}

void AdsButton::ClickAdsButton() {
  if (ConfirmDialogManager* dialog = confirmDialogManager.Get()) dialog->ShowDialog(0);
}

void ConfirmDialogManager::ShowDialog(int) { gameObject()->SetActive(true); }

void ConfirmDialogManager::OpenGameURL() { OpenAddress(engine(), kDeveloperPageAndroid); }

}  // namespace escape
