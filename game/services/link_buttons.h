// Buttons that open pages outside the game side by side: by language, the maker's apps, the
// cross-promotion.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "game/localization/system_language.h"

namespace escape {

// The game's own cross-promotion button: a random icon that opens the confirmation dialog.
class ConfirmDialogManager;

// Unrelated to the ads SDK. Before the first frame `icon` shows one of `icons`, drawn uniformly
// from the engine's random source; ClickAdsButton opens `confirmDialogManager`'s dialog.
class AdsButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "AdsButton";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("confirmDialogManager", &Self::confirmDialogManager);
    t.Field("icons", &Self::icons);
    t.Field("icon", &Self::icon);
    t.Tap("ClickAdsButton", &Self::ClickAdsButton);
  }

  engine::Link<ConfirmDialogManager> confirmDialogManager;
  std::vector<engine::SpriteRef> icons;  // at least one
  engine::Link<engine::Image> icon;

  void ClickAdsButton();

 protected:
  void Start() override;
};

// A button that opens a web page chosen by the device's language, with a fallback entry.
// OnClicked plays "button" and opens the page of the first `urlList` entry whose Language is the
// device's system language; with no such entry, the entry at `defaultIndex` when there is one;
// otherwise nothing opens.
class OpenURLButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "OpenURLButton";

  // One list entry: the pages for one language, per platform.
  struct URLData {
    SystemLanguage Language = SystemLanguage::English;
    std::string AndroidURL;
    std::string IosURL;

    template <class Self, class B>
    static void Describe(B& t) {
      t.Field("Language", &Self::Language);
      t.Field("AndroidURL", &Self::AndroidURL);
      t.Field("IosURL", &Self::IosURL);
    }
  };
  using URLList = std::vector<URLData>;

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("urlList", &Self::urlList);
    t.Field("defaultIndex", &Self::defaultIndex);
    t.Tap("OnClicked", &Self::OnClicked);
  }

  URLList urlList;
  int defaultIndex = 0;

  void OnClicked();
  // The entry's page for this platform: AndroidURL on Android, IosURL on iOS.
  std::string getURL(const URLData& data) const;
};

// The device's language as the platform's enumeration; Unknown for a name it does not list.
SystemLanguage DeviceSystemLanguage(const engine::Component& from);

// A button that opens the maker's page of apps in the platform's app store.
// OnClicked opens androidURL on Android and iosURL on iOS, unless it is empty; no sound. Both
// default to the maker's pages (game/services/store_pages.h).
class OtherAppButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "OtherAppButton";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("androidURL", &Self::androidURL);
    t.Field("iosURL", &Self::iosURL);
    t.Tap("OnClicked", &Self::OnClicked);
  }

  OtherAppButton();

  std::string androidURL;
  std::string iosURL;

  void OnClicked();
};

}  // namespace escape
