// The about screen.
#include "game/ui/shop/about_ui.h"

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/log.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_widget.h"
#include "game/platform/bridge/game_call_sdk.h"
#include "game/ui/shop/kefu.h"
#include "game/ui/text/ui_text.h"

#include <array>
#include <optional>

namespace {
// Publishers told apart by a part of their name (codes 1..14).
constexpr std::array<const char*, 14> kPublishers = {
    "Saltwake",  "Brinlow",    "Tidewater", "Driftwood", "Seagull", "Harbour", "Lighthouse",
    "Coral",     "Mariner",    "Anchor",    "Compass",   "Current", "Keel",    "Estuary"};
} // namespace

// Tries the entries in table order and returns the first hit's index plus one, so a match on the
// third entry gives 3 and 0 is left free for an empty or unknown name. The match is case-sensitive
// and may lie anywhere in the name; reordering the table changes the codes.
int AboutUI::GetName(const std::string& name) {
    if (name.empty()) return 0;
    for (std::size_t i = 0; i < kPublishers.size(); ++i)
        if (name.find(kPublishers[i]) != std::string::npos) return static_cast<int>(i) + 1;
    return 0;
}

// Fills the labels, loads the two long texts and only then picks the about view. Without a bridge
// the publisher is empty and the company label keeps what it had.
void AboutUI::Start() {
    GameCallSDK* sdk = GameCallSDK::Instance();
    const std::string publisher = sdk ? sdk->companyName : std::string();
    // Both labels follow language switches: each is bound to its row with the values it shows.
    auto bind = [](eng::UILabel* l, const char* id, std::initializer_list<std::string> args) {
        UIText* t = l->gameObject().GetComponent<UIText>();
        // An existing UIText is reused, so a label never gets a second binding from here.
        if (!t) t = l->gameObject().AddComponent<UIText>();
        t->Set(id, args);
    };
    if (!publisher.empty())
        if (eng::UILabel* l = companyName.get()) bind(l, "about.company", {publisher});
    if (eng::UILabel* l = Iphone.get()) {
        const std::string line = kefu::Line(company.empty() ? DEFAULT_COMPANY : company);
        if (line.empty()) bind(l, "about.phone_line", {});
        else bind(l, kefu::TEXT_ID, {line});
        // The label is filled either way; the first field of state "100" only decides whether it
        // is seen, and just "1" shows it.
        eng::GOTools::SetGOActive(&l->gameObject(), GameCallSDK::CallSDKReturnString("100")[0] == "1");
    }
    // The result is not needed here: a text that can't be read leaves its label as it was.
    Load(ABOUT_PATH, company.empty() ? DEFAULT_COMPANY : company);
    ShowView("about");
}

// The two files are read independently, so one missing file doesn't keep the other text from
// showing. Each call also arms Update to fit the frames again.
bool AboutUI::Load(const std::string& path, const std::string& name) {
    std::optional<std::string> agreement = eng::Assets::ReadText(path + name + "/yhxy.txt");
    std::optional<std::string> privacy = eng::Assets::ReadText(path + name + "/yszc.txt");
    if (agreement)
        if (eng::UILabel* l = xy.get()) l->SetText(*agreement);
    if (privacy)
        if (eng::UILabel* l = zc.get()) l->SetText(*privacy);
    mGrowIn = 1;
    return agreement && privacy;
}

void AboutUI::Update() {
    if (mGrowIn < 0) return;
    // Load sets 1: the first Update takes it to 0 and leaves, the second takes it to -1 and goes
    // on to grow the frames, and later ones stop at the check above.
    if (mGrowIn-- > 0) return;
    // A frame later the texts are laid out: each text's box takes its height, and the
    // frames that height plus a margin.
    auto grow = [](eng::UIWidget* frame, eng::UILabel* text) {
        if (!frame || !text) return;
        const float h = text->block().height;
        text->SetSize({text->size().x, h});
        // A text 300 high gets a box of 300 and a frame of 320; the widths stay.
        frame->SetSize({frame->size().x, h + FRAME_MARGIN});
    };
    grow(_xyFrame.get(), xy.get());
    grow(_zcFrame.get(), zc.get());
}

// Exactly one view is active for the three known names; another name would hide them all. The name
// is kept for view(), which the console's dump reports.
void AboutUI::ShowView(const std::string& view) {
    mView = view;
    eng::GOTools::SetGOActive(_xyRect.get(), view == "agreement");
    eng::GOTools::SetGOActive(_zcRect.get(), view == "privacy");
    eng::GOTools::SetGOActive(_guanYuRect.get(), view == "about");
}

void AboutUI::OnBtnAgreementClick() {
    GameCallSDK::CallSDK("911");
    ShowView("agreement");
}

void AboutUI::OnBtnPrivacyClick() {
    GameCallSDK::CallSDK("911");
    ShowView("privacy");
}

void AboutUI::OnBtnAboutClick() { ShowView("about"); }

void AboutUI::OnBtnMoreClick() { GameCallSDK::CallSDK("902"); }

void AboutUI::OnBtnCloseClick() { eng::GOTools::Destroy(&gameObject()); }

// Raised from the component's destruction rather than from the close button, so listeners hear of
// the other ways the screen can go as well.
void AboutUI::OnDestroy() { OnClosed.Invoke(); }
