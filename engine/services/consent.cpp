// Consent dialogs as the game builds them, and the names of the answers.
#include "engine/services/consent.h"

namespace engine::services {

// Turns a stored answer into its name and fills a dialog's section and policy lists through
// chainable calls.
std::string_view ToString(ConsentState state) {
  switch (state) {
    case ConsentState::Unknown:
      return "Unknown";
    case ConsentState::No:
      return "No";
    case ConsentState::Yes:
      return "Yes";
  }
  // Reached only by a number outside the enum, such as a cast 7.
  return "Unknown";
}

ConsentDialog& ConsentDialog::AddSectionWithToggle(std::string id, std::string title,
                                                   std::string text, bool initialToggle) {
  sections_.push_back({std::move(id), std::move(title), std::move(text), initialToggle});
  return *this;
}

ConsentDialog& ConsentDialog::AddPrivacyPolicies(std::vector<std::string> addresses) {
  // Repeated calls append. `addresses` is the function's own copy, so its strings can be moved
  // out.
  for (std::string& a : addresses) policies_.push_back(std::move(a));
  return *this;
}

}  // namespace engine::services
