// The special-offer screen.
#include "game/ui/shop/ui_special_offer.h"

#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/time.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_widget.h"
#include "game/core/flow/start_game.h"
#include "game/platform/bridge/platform.h"
#include "game/ui/shop/covering_screen.h"
#include "game/ui/shop/ui_special.h"
#include "game/ui/shop/ui_store.h"
#include "game/ui/text/texts.h"

// Shows the offer of the current period and removes itself when the period type becomes 0. Tick
// does the work with the type and time left from StartGame; it runs at the start, about once a
// second from Update, after a purchase report and after the buy button. Clearing mTicking ends all
// of this, and OnDestroy undoes what Awake set up before it raises OnClosed.
void UISpecialOffer::Awake() {
    StartGame::CanShowExit = false;
    mListener = Platform::RegisterOnPurchaseListener([this](const std::string&) {
        CoveringScreen::Say(Texts::Get("shop.bought"));
        Tick();
    });
}

void UISpecialOffer::Start() {
    if (eng::UIWidget* bg = Bg.get()) {
        const glm::vec2 area = eng::UIRoot::screenSize();
        bg->SetSize({area.x - 4.0f, area.y - 32.0f});
    }
    Tick();
}

void UISpecialOffer::OnDestroy() {
    StartGame::CanShowExit = true;
    // The listener captures this object's pointer, so it must not outlive the screen.
    Platform::UnRegisterOnPurchaseListener(mListener);
    OnClosed.Invoke();
}

void UISpecialOffer::Update() {
    if (!mTicking) return;
    mTime += eng::Time::unscaledDeltaTime();
    if (mTime < 1.0f) return;
    // Keeps the remainder so the ticks do not drift: 1.02 seconds leaves 0.02 towards the next
    // one.
    mTime -= 1.0f;
    Tick();
}

void UISpecialOffer::Tick() {
    if (!mTicking) return;
    const int type = StartGame::GetSpecialType();
    if (type == 0) {
        // Cleared along with the destruction so that a late purchase report does not tick a screen
        // on its way out.
        mTicking = false;
        eng::GOTools::Destroy(&gameObject());
        return;
    }
    // mSpecialType starts at -1, so the first tick of a running offer fills in the contents; later
    // ones do so just on a change, as from 1 to 2.
    if (type != mSpecialType) {
        mSpecialType = type;
        const bool two = type == 2;
        eng::GOTools::SetGOActive(Offer01.get(), !two);
        eng::GOTools::SetGOActive(Offer02.get(), two);
        if (eng::UILabel* l = LabelPrice.get()) l->SetText(two ? UISpecial::PRICE_02 : UISpecial::PRICE_01);
        if (two) eng::Prefs::SetInt("HasDisplay02", 1);
    }
    const int left = StartGame::GetSpecialTime();
    if (left >= 0)
        if (eng::UILabel* l = LabelTime.get()) l->SetText(UIStore::Clock(left));
}

void UISpecialOffer::OnBtnBuyClick() {
    if (mSpecialType != 1 && mSpecialType != 2) return;
    Platform::Billing(mSpecialType == 1 ? "special_01" : "special_02");
    // The delivery of an offer tells no listener: say so here and look at the period again.
    CoveringScreen::Say(Texts::Get("shop.bought"));
    Tick();
}

void UISpecialOffer::OnBtnGobackClick() {
    mTicking = false;
    eng::GOTools::Destroy(&gameObject());
}
