// The consent package's sandbox: its dialog above the game and its stored answers.
#include "engine/services/sandbox_consent.h"

#include "engine/core/log.h"
#include "engine/services/overlay_widgets.h"
#include "engine/services/url_opener.h"
#include "engine/ui/image.h"

namespace engine::services {
namespace {

// Queues consent dialogs, shows the front one above the game and stores a Yes or No per section
// when the player confirms. Show adds a session and SyncView builds its view; the buttons change
// the session's toggles, and OnConfirm turns these into answers, closes the session and moves on
// to the next. The toggles live in the session and not in the widgets, so the view can be rebuilt
// at any time without losing choices. State serves answers from a cache in front of the file.
constexpr float kCardWidth = 640;
constexpr float kPadding = 36;
constexpr float kTitleHeight = 60;
constexpr float kTextHeight = 230;
// Every control is at least a finger's 88 x 88 canvas units.
constexpr float kControlHeight = 88;
constexpr float kToggleRowHeight = kControlHeight + 12;
constexpr float kLinkHeight = kControlHeight + 8;
constexpr float kConfirmHeight = 120;

// "https://example.com/privacy" reads as "example.com".
std::string HostOf(const std::string& address) {
  size_t start = address.find("://");
  start = start == std::string::npos ? 0 : start + 3;
  size_t end = address.find_first_of("/?#", start);
  std::string host = address.substr(start, end == std::string::npos ? end : end - start);
  return host.empty() ? address : host;
}

}  // namespace

class SandboxConsent::Session : public ConsentSession {
 public:
  Session(ConsentDialog dialog, const Callback<>& onClosed)
      : dialog_(std::move(dialog)), onClosed_(onClosed) {}

  const ConsentDialog& Dialog() const { return dialog_; }
  std::vector<bool> toggles;  // filled when the dialog first appears
  std::vector<Link<Button>> toggleButtons;

  void Close() {
    // Set before the callback, so that a handler looking at the session finds it closed.
    closed_ = true;
    onClosed_();
  }

 private:
  ConsentDialog dialog_;
  Callback<> onClosed_;
};

SandboxConsent::SandboxConsent(Engine& engine)
    : engine_(engine),
      overlay_(ServiceOverlay::Of(engine)),
      file_(engine.Profile().saveDir),
      rulesApply_(engine.Profile().consentRules == ConsentRules::Apply) {}

ConsentState SandboxConsent::State(std::string_view id) const {
  // The file is read once per id. The result is cached even when it is Unknown, so later changes
  // to the file from elsewhere are not noticed in this run.
  auto it = answers_.find(id);
  if (it == answers_.end()) it = answers_.emplace(std::string(id), file_.Read(id)).first;
  return it->second;
}

std::shared_ptr<const ConsentSession> SandboxConsent::Show(ConsentDialog dialog,
                                                           const Callback<>& onClosed) {
  auto session = std::make_shared<Session>(std::move(dialog), onClosed);
  sessions_.push_back(session);
  SyncView();
  return session;
}

std::vector<bool> SandboxConsent::Toggles() const {
  return sessions_.empty() ? std::vector<bool>{} : sessions_.front()->toggles;
}

void SandboxConsent::Tick(double) { SyncView(); }

bool SandboxConsent::TakeBackKey() {
  if (sessions_.empty()) return false;
  Log::Debug("Consent: back key ignored while the dialog asks");
  return true;
}

void SandboxConsent::OnToggle(size_t section) {
  if (sessions_.empty()) return;
  Session& s = *sessions_.front();
  // toggles is empty until the view is first built, so this also covers a call made before that.
  if (section >= s.toggles.size()) return;
  s.toggles[section] = !s.toggles[section];
  // The toggle has already changed; the widgets only mirror it, and a button that no longer exists
  // is skipped.
  if (Button* button = s.toggleButtons[section].Get()) {
    if (TextLabel* caption = CaptionOf(button)) caption->text = s.toggles[section] ? "On" : "Off";
    if (auto* image = button->GetComponent<Image>()) {
      image->color = s.toggles[section] ? palette::kAccent : palette::kQuiet;
    }
  }
}

void SandboxConsent::OnLink(size_t link) {
  if (sessions_.empty()) return;
  const auto& policies = sessions_.front()->Dialog().PrivacyPolicies();
  if (link >= policies.size()) return;
  if (auto* opener = engine_.System<UrlOpener>()) {
    opener->Open(policies[link]);
  } else {
    Log::Debug("Consent: no address opener to show " + policies[link]);
  }
}

void SandboxConsent::OnConfirm() {
  if (sessions_.empty()) return;
  // This copy keeps the session alive after it leaves the queue. Popping it before Close means
  // that a handler which calls Show queues its dialog behind those still waiting, not behind the
  // finished one.
  std::shared_ptr<Session> session = sessions_.front();
  sessions_.pop_front();
  if (GameObject* panel = panel_.Get()) engine_.Destroy(panel);

  const auto& sections = session->Dialog().Sections();
  for (size_t i = 0; i < sections.size(); ++i) {
    ConsentState answer = session->toggles[i] ? ConsentState::Yes : ConsentState::No;
    answers_[sections[i].id] = answer;  // holds for this run even if the file cannot be written
    file_.Write(sections[i].id, answer);
    Log::Debug("Consent: " + sections[i].id + " = " + std::string(ToString(answer)));
  }
  // Called after the loop, so the handler already reads the new answers through State.
  session->Close();
  SyncView();
}

void SandboxConsent::SyncView() {
  if (sessions_.empty()) return;
  // The view is kept while its panel exists and the overlay's generation is the one it was built
  // for; otherwise what remains is destroyed and built anew. Ticks therefore cost little while
  // nothing changes.
  if (panel_ && panelGeneration_ == overlay_.Generation()) return;
  if (GameObject* old = panel_.Get()) engine_.Destroy(old);
  BuildView(*sessions_.front());
}

void SandboxConsent::BuildView(Session& s) {
  const auto& sections = s.Dialog().Sections();
  const auto& policies = s.Dialog().PrivacyPolicies();
  // Filled on the first build only; a rebuild keeps what the player has switched since. A stored
  // No starts the toggle off even if the section's initial value is on.
  if (s.toggles.empty()) {
    for (const auto& section : sections) {
      ConsentState stored = State(section.id);
      s.toggles.push_back(stored == ConsentState::Unknown ? section.initialToggle
                                                          : stored == ConsentState::Yes);
    }
  }
  // Drops links to the buttons of an earlier view; the loop below fills in the new ones.
  s.toggleButtons.assign(sections.size(), {});

  GameObject* layer = overlay_.Layer(ServiceOverlay::LayerKind::Dialogs);
  GameObject* panel =
      AddBox(engine_, layer, "Consent", {0, 0}, {kCanvasWidth, kCanvasHeight}, palette::kScrim);
  // The sum must match the rows laid out below. One section without policies gives 72 + 390 + 120
  // = 582; two policies add 40 + 2 * 96 = 232.
  const float height = 2 * kPadding +
                       sections.size() * (kTitleHeight + kTextHeight + kToggleRowHeight) +
                       (policies.empty() ? 0 : 40 + policies.size() * kLinkHeight) + kConfirmHeight;
  GameObject* card = AddBox(engine_, panel, "Card", {0, 0}, {kCardWidth, height}, palette::kCard);

  // Lay the card out top-down; positions are relative to its centre.
  float y = -height / 2 + kPadding;
  // Returns the centre of the next row and moves y past it. With a height of 582, y starts at
  // -255, so a title row of 60 is centred at -225 and the text row starts at -195. Each call uses
  // up space, so call it once per row.
  auto next = [&](float rowHeight) {
    float centre = y + rowHeight / 2;
    y += rowHeight;
    return centre;
  };
  const float inner = kCardWidth - 2 * kPadding;
  for (size_t i = 0; i < sections.size(); ++i) {
    const std::string n = std::to_string(i);
    TextLabel* title = AddLabel(engine_, card, "Title" + n, {0, next(kTitleHeight)},
                                {inner, kTitleHeight}, sections[i].title, 38);
    title->bold = true;
    TextLabel* text = AddLabel(engine_, card, "Text" + n, {0, next(kTextHeight)},
                               {inner, kTextHeight}, sections[i].text, 25);
    text->align = TextLabel::Align::Left;
    // Saved because the caption and the button share this row.
    float row = next(kToggleRowHeight);
    TextLabel* caption = AddLabel(engine_, card, "ToggleCaption" + n, {-90, row}, {inner - 180, 60},
                                  "Personalised ads", 28);
    caption->align = TextLabel::Align::Left;
    Button* toggle = AddIndexedButton(
        engine_, card, "Toggle" + n, {inner / 2 - 70, row}, {140, kControlHeight},
        s.toggles[i] ? palette::kAccent : palette::kQuiet, s.toggles[i] ? "On" : "Off",
        Callback<size_t>::Of<&SandboxConsent::OnToggle>(this), i);
    s.toggleButtons[i] = toggle;
  }
  if (!policies.empty()) {
    AddLabel(engine_, card, "PoliciesCaption", {0, next(40)}, {inner, 40}, "Privacy policies", 24);
    for (size_t j = 0; j < policies.size(); ++j) {
      AddIndexedButton(engine_, card, "Link" + std::to_string(j), {0, next(kLinkHeight)},
                       {inner, kControlHeight}, palette::kPaper, HostOf(policies[j]),
                       Callback<size_t>::Of<&SandboxConsent::OnLink>(this), j);
    }
  }
  AddButton(engine_, card, "Confirm", {0, next(kConfirmHeight)}, {300, kControlHeight},
            palette::kAccent, "Confirm", Callback<>::Of<&SandboxConsent::OnConfirm>(this));
  panel_ = panel;
  panelGeneration_ = overlay_.Generation();
}

}  // namespace engine::services
