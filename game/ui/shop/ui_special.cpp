// The shop's special-offer panel.
#include "game/ui/shop/ui_special.h"

#include "engine/core/go_tools.h"
#include "engine/prefs/pref_store.h"
#include "engine/ui/ui_label.h"
#include "game/platform/bridge/platform.h"

// Switches the panel between its two offers: Init sets contents and price and stores the choice,
// which OnBtnBuyClick then bills; without an Init that is offer 1. The panel reads no clock, so
// its owner passes the time text to SetTime.
void UISpecial::Init(bool isShow02) {
    mIsShow02 = isShow02;
    eng::GOTools::SetGOActive(Offer01.get(), !isShow02);
    eng::GOTools::SetGOActive(Offer02.get(), isShow02);
    if (eng::UILabel* l = LabelPrice.get()) l->SetText(isShow02 ? PRICE_02 : PRICE_01);
    if (isShow02) eng::Prefs::SetInt("HasDisplay02", 1);
}

void UISpecial::OnBtnBuyClick() { Platform::Billing(mIsShow02 ? "special_02" : "special_01"); }

void UISpecial::SetTime(const std::string& text) {
    if (eng::UILabel* l = LabelTime.get()) l->SetText(text);
}
