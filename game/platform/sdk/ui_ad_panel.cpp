// Stand-in advertisement panel: countdown and close.
#include "game/platform/sdk/ui_ad_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "game/content/ad_panel_content.h"

#include <cmath>

void UIAdPanel::Open(std::string code, float seconds, std::function<void()> onClosed) {
    mCode = std::move(code);
    mLeft = seconds > 0.0f ? seconds : 0.0f;
    mOnClosed = std::move(onClosed);
    if (eng::UIButton* b = CloseButton.get()) b->onTap.Add([this](int) { Close(true); });
    ShowCountdown();
}

void UIAdPanel::Update() {
    if (mClosed || mLeft <= 0.0f) return;
    mLeft -= eng::Time::unscaledDeltaTime();
    if (mLeft < 0.0f) mLeft = 0.0f;
    ShowCountdown();
}

void UIAdPanel::ShowCountdown() {
    const int whole = static_cast<int>(std::ceil(mLeft));
    if (whole == mShown) return;
    mShown = whole;
    if (eng::UILabel* l = Countdown.get()) l->SetText(AdPanelContent::CountdownText(whole));
    if (eng::UIButton* b = CloseButton.get()) b->SetEnabled(whole == 0);
}

void UIAdPanel::Close(bool notify) {
    if (mClosed) return;
    mClosed = true;
    world().Destroy(&gameObject());
    if (notify && mOnClosed) {
        auto fn = std::move(mOnClosed);
        mOnClosed = nullptr;
        fn();
    }
}
