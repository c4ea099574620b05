// A button that opens a web page chosen by the device's language, with a fallback entry.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/localization/system_language.h"

namespace escape {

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

}  // namespace escape
