// The consent package's sandbox: a dialog drawn above the game, answers stored in the save
// directory, and whether the rules apply taken from the device profile.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/core/lifetime.h"
#include "engine/services/consent.h"
#include "engine/services/consent_file.h"
#include "engine/services/service_overlay.h"

namespace engine::services {

// Rules apply when the device profile says consentRules Apply. Answers are stored under the
// profile's saveDir (in memory only when it is empty) and read back on the next start.
//
// On screen, under the ServiceOverlay: "Services/Dialogs/Consent" (a backdrop that catches
// every tap) with "Card/Title<i>", "Card/Text<i>", "Card/Toggle<i>" per section i,
// "Card/Link<j>" per privacy policy (opened through the UrlOpener system when there is one)
// and "Card/Confirm". A toggle starts at the question's stored answer, or at the section's
// initial value when there is none. While a dialog is up it takes the back key and ignores it:
// the question is answered with Confirm only, and the game under it never sees the key.
class SandboxConsent : public ConsentService {
 public:
  explicit SandboxConsent(Engine& engine);

  bool RulesApply() const override { return rulesApply_; }
  ConsentState State(std::string_view id) const override;
  std::shared_ptr<const ConsentSession> Show(ConsentDialog dialog,
                                             const Callback<>& onClosed = {}) override;
  void Tick(double deltaTime) override;
  bool TakeBackKey() override;

  // --- what tests and the automation driver read -------------------------------------------
  bool Showing() const { return !sessions_.empty(); }
  size_t Queued() const { return sessions_.size(); }
  // The toggles of the dialog on screen, by section.
  std::vector<bool> Toggles() const;

 private:
  class Session;

  void OnToggle(size_t section);
  void OnLink(size_t link);
  void OnConfirm();
  void SyncView();
  void BuildView(Session& session);

  Engine& engine_;
  ServiceOverlay& overlay_;
  ConsentFile file_;
  bool rulesApply_;
  mutable std::map<std::string, ConsentState, std::less<>> answers_;  // read or stored this run
  std::deque<std::shared_ptr<Session>> sessions_;                     // front: on screen
  Link<GameObject> panel_;
  uint64_t panelGeneration_ = 0;
};

}  // namespace engine::services
