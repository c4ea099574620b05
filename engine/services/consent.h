// The consent dialog package as the game needs it: whether the rules apply, the stored answer
// of a question, and a dialog of toggles and privacy-policy links that stores its answers.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/engine.h"

namespace engine::services {

// The stored answer of one question. The numbers are part of the contract.
enum class ConsentState { Unknown = 0, No = 1, Yes = 2 };
std::string_view ToString(ConsentState state);

// What a dialog asks: sections, each with a toggle whose value becomes the answer of its
// identifier, and the privacy-policy pages the player can open from it.
class ConsentDialog {
 public:
  struct Section {
    std::string id;  // the question's identifier, e.g. "GDPR_CONSENT"
    std::string title;
    std::string text;
    bool initialToggle = true;  // the toggle when the question has no stored answer yet
  };

  ConsentDialog& AddSectionWithToggle(std::string id, std::string title, std::string text,
                                      bool initialToggle);
  ConsentDialog& AddPrivacyPolicies(std::vector<std::string> addresses);

  const std::vector<Section>& Sections() const { return sections_; }
  const std::vector<std::string>& PrivacyPolicies() const { return policies_; }

 private:
  std::vector<Section> sections_;
  std::vector<std::string> policies_;
};

// One shown dialog. Closed() turns true, once, when the player has confirmed it. A routine can
// wait on it, keeping the shared pointer in its frame and lending the condition a plain pointer
// (GCC 12 destroys a heap-owning capture of a co_await temporary twice):
//   const ConsentSession* asked = session.get();
//   co_await WaitUntil{[asked] { return asked->Closed(); }};
class ConsentSession {
 public:
  virtual ~ConsentSession() = default;
  bool Closed() const { return closed_; }

 protected:
  bool closed_ = false;
};

// The package. An engine system: reach it with Engine::Current()->System<ConsentService>().
// Main thread only.
class ConsentService : public EngineSystem {
 public:
  // Whether the player must be asked; the same answer for the whole run.
  virtual bool RulesApply() const = 0;
  // The stored answer for an identifier; Unknown when never answered. Kept across runs.
  virtual ConsentState State(std::string_view id) const = 0;
  // Shows the dialog, after any dialog already on screen has closed. When the player confirms,
  // every section's toggle is stored as its identifier's answer (Yes on, No off), then the
  // session reads as closed and `onClosed` runs.
  virtual std::shared_ptr<const ConsentSession> Show(ConsentDialog dialog,
                                                     const Callback<>& onClosed = {}) = 0;
};

}  // namespace engine::services
