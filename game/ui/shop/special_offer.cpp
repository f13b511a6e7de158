// The three-minute countdown badge.
#include "game/ui/shop/special_offer.h"

#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/time.h"
#include "engine/ui/ui_label.h"

#include <cstdio>

// Counts whole seconds of real time down on a label: Init sets the full time and shows the badge,
// Update collects frame time, and Step takes off one second until zero hides the badge.
std::string SpecialOffer::Format(int s) {
    if (s < 0) s = 0;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d:%02d", s / 60, s % 60);
    return buf;
}

void SpecialOffer::Init() {
    mLeft = SECONDS;
    mTime = 0.0f;
    mTicking = true;
    eng::GOTools::SetGOActive(&gameObject(), true);
    if (eng::UILabel* l = Text.get()) l->SetText(Format(mLeft));
}

void SpecialOffer::Update() {
    if (!mTicking) return;
    mTime += eng::Time::unscaledDeltaTime();
    // A frame of 2.5 seconds takes two steps and keeps 0.5; testing mTicking again ends the loop
    // once Step has reached zero.
    while (mTicking && mTime >= 1.0f) {
        mTime -= 1.0f;
        Step();
    }
}

void SpecialOffer::Step() {
    --mLeft;
    if (eng::UILabel* l = Text.get()) l->SetText(Format(mLeft));
    if (mLeft > 0) return;
    mTicking = false;
    eng::GOTools::SetGOActive(&gameObject(), false);
}
