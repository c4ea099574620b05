// Which addresses may be opened.
#include "engine/services/url_opener.h"

#include <array>
#include <cctype>
#include <string>

namespace engine::services {

// Rejects on length and control bytes first, then compares the lower-cased text before the first
// "://" with the whole of each allowed scheme, so a mere prefix never matches.
bool IsOpenableAddress(std::string_view address) {
  constexpr size_t kMaxLength = 4096;
  constexpr std::array<std::string_view, 4> kSchemes{"http", "https", "market", "itms-apps"};
  if (address.size() > kMaxLength) return false;
  for (char c : address) {
    auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) return false;
  }
  const size_t separator = address.find("://");
  if (separator == std::string_view::npos || separator + 3 >= address.size()) return false;
  std::string scheme(address.substr(0, separator));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (std::string_view allowed : kSchemes) {
    if (scheme == allowed) return true;
  }
  return false;
}

}  // namespace engine::services
