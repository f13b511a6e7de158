// Stand-in advertisement panel: its layout, countdown and close.
#include "game/platform/sdk/ui_ad_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/atlas.h"
#include "engine/ui/icon_painter.h"
#include "engine/ui/ui_anchor.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "game/platform/platform_texts.h"

#include <cmath>

namespace {

// Builds the advertisement panel in code and runs its countdown and close. Build makes the object
// tree and stores the label and button on the component; Open must follow, as it sets the code,
// time and callback and connects the button. Update counts mLeft down, ShowCountdown turns it into
// text and enables the button at zero, and Close destroys the panel's root object.
eng::UISprite* Sprite(eng::GameObject* g, const char* sprite, glm::vec2 size, int depth, eng::UIColor c) {
    auto* s = g->AddComponent<eng::UISprite>();
    s->SetSprite(&UIAdPanel::Sprites(), sprite);
    s->SetSize(size);
    s->SetDepth(depth);
    s->SetColor(c);
    return s;
}

eng::UILabel* Label(eng::GameObject* g, const std::string& text, glm::vec2 size, int fontSize, int depth) {
    auto* l = g->AddComponent<eng::UILabel>();
    l->SetText(text);
    l->SetSize(size);
    l->SetFontSize(fontSize);
    l->SetDepth(depth);
    l->SetEffect(eng::UILabel::effect::shadow);
    return l;
}

eng::GameObject* At(eng::World& w, const char* name, eng::GameObject* parent, glm::vec2 offset) {
    eng::GameObject* g = w.CreateObject(name, parent);
    g->AddComponent<eng::UIAnchor>()->Set(eng::UIAnchor::side::center, offset);
    return g;
}

} // namespace

std::string UIAdPanel::CountdownText(int seconds) {
    if (seconds <= 0) return PlatformTexts::Get(PlatformTexts::CLOSABLE);
    return PlatformTexts::Get(PlatformTexts::COUNTDOWN, {std::to_string(seconds)});
}

eng::Atlas& UIAdPanel::Sprites() {
    // Made on first use and never deleted, so the pointers that sprites are given stay valid until
    // the program ends.
    static eng::Atlas* atlas = [] {
        auto* a = new eng::Atlas("ad-panel", 128, 128);
        eng::IconPainter box(48, 48);
        box.Rect(0, 0, 48, 48, {1, 1, 1, 1}, 12.0f);
        a->Add("box", 48, 48, box.pixels().data(), 14);
        return a;
    }();
    return *atlas;
}

UIAdPanel* UIAdPanel::Build(eng::World& w, const std::string& title) {
    eng::GameObject* root = w.CreateObject(ROOT);
    root->AddComponent<eng::UIRoot>();
    root->AddComponent<eng::UIPanel>()->SetDepth(kPanelDepth);
    w.DontDestroyOnLoad(root);

    // The whole screen, taking every touch.
    Sprite(At(w, "AdBackdrop", root, {0, 0}), "", {4000, 4000}, 0, {0.04f, 0.06f, 0.09f, 0.94f})->SetRaycastTarget(true);
    Sprite(At(w, "AdFrame", root, {0, -10}), "box", {520, 300}, 1, {0.16f, 0.22f, 0.30f, 1})->SetType(eng::UISprite::type::sliced);
    Label(At(w, "AdTitle", root, {0, -120}), title, {480, 44}, 34, 2)->SetColor({1, 0.85f, 0.3f, 1});
    Label(At(w, "AdBody", root, {0, -50}), PlatformTexts::Get(PlatformTexts::AD_BODY), {480, 30}, 20, 2);
    // Only a first text: mShown starts at -1, which no count equals, so the ShowCountdown call in
    // Open replaces it.
    eng::UILabel* countdown = Label(At(w, COUNTDOWN, root, {0, 0}), CountdownText(0), {480, 30}, 22, 2);

    eng::GameObject* close = At(w, CLOSE, root, {0, 80});
    Sprite(close, "box", {160, 52}, 2, {0.25f, 0.55f, 0.45f, 1})->SetType(eng::UISprite::type::sliced);
    close->GetComponent<eng::UISprite>()->SetRaycastTarget(true);
    Label(w.CreateObject("AdCloseText", close), PlatformTexts::Get(PlatformTexts::AD_CLOSE), {160, 52}, 24, 3);
    auto* button = close->AddComponent<eng::UIButton>();

    auto* panel = root->AddComponent<UIAdPanel>();
    panel->Countdown = countdown;
    panel->CloseButton = button;
    return panel;
}

eng::GameObject* UIAdPanel::BuildMask(eng::World& w, eng::GameObject* parent) {
    eng::GameObject* mask = w.CreateObject("mask", parent);
    mask->AddComponent<eng::UIRoot>();
    // Lower than kPanelDepth, so an advertisement panel stays above the mask.
    mask->AddComponent<eng::UIPanel>()->SetDepth(kMaskDepth);
    Sprite(At(w, "MaskBlocker", mask, {0, 0}), "", {4000, 4000}, 0, {0, 0, 0, 0.35f})->SetRaycastTarget(true);
    mask->SetActive(false);
    return mask;
}

void UIAdPanel::Open(std::string code, float seconds, std::function<void()> onClosed) {
    mCode = std::move(code);
    // Zero, negative and NaN seconds all become 0, which makes the panel closable at once.
    mLeft = seconds > 0.0f ? seconds : 0.0f;
    mOnClosed = std::move(onClosed);
    // Each Open adds a handler and none resets mClosed, so a panel is opened once and a new one is
    // built for the next advertisement.
    if (eng::UIButton* b = CloseButton.get()) b->onTap.Add([this](int) { Close(true); });
    ShowCountdown();
}

void UIAdPanel::Update() {
    if (mClosed || mLeft <= 0.0f) return;
    mLeft -= eng::Time::unscaledDeltaTime();
    // A long frame can overshoot: with 0.2 s left and a 1.5 s step, -1.3 would round up to -1, and
    // the button, enabled only at exactly 0, would stay off.
    if (mLeft < 0.0f) mLeft = 0.0f;
    ShowCountdown();
}

void UIAdPanel::ShowCountdown() {
    // Rounded up, so 4.2 s left reads 5, and 0 appears only when no time remains.
    const int whole = static_cast<int>(std::ceil(mLeft));
    // Update comes here each frame while counting; the label and button are touched only when the
    // whole second changes.
    if (whole == mShown) return;
    mShown = whole;
    if (eng::UILabel* l = Countdown.get()) l->SetText(CountdownText(whole));
    if (eng::UIButton* b = CloseButton.get()) b->SetEnabled(whole == 0);
}

void UIAdPanel::Close(bool notify) {
    if (mClosed) return;
    // Set before the callback runs, so a second Close, even one made from inside the callback,
    // returns at once.
    mClosed = true;
    world().Destroy(&gameObject());
    if (notify && mOnClosed) {
        // Moved to a local so the call does not depend on the member. With notify false the
        // callback is never run.
        auto fn = std::move(mOnClosed);
        mOnClosed = nullptr;
        fn();
    }
}
