// Opens the screens of the shop side from their templates: the shop, the daily bonus
// (with the special offer after it while an offer runs), the special-offer screen and
// the about screen. The hub, the start and pause screens and the console open them here.
#pragma once

#include <functional>

class AboutUI;
class UIDailyBonus;
class UISpecialOffer;
class UIStore;

class ShopOpener {
public:
    static constexpr const char* STORE = "uiprefabs/UIStore";
    static constexpr const char* STORE_ITEM = "uiprefabs/UIStoreItem";
    static constexpr const char* SPECIAL = "uiprefabs/UISpecial";
    static constexpr const char* SPECIAL_OFFER = "uiprefabs/UISpecialOffer";
    static constexpr const char* DAILY_BONUS = "uiprefabs/UIDailyBonus";
    static constexpr const char* DAILY_WARNING = "uiprefabs/DailyWarning";
    static constexpr const char* ABOUT = "uiprefabs/AboutUI";

    // The shop (the open one when there is one). fromHud: the HUD's store button (the
    // banner closes and the coin screen's interstitial follows a second later).
    // onBack runs when its back button closes it.
    static UIStore* OpenStore(bool fromHud, std::function<void()> onBack = {});
    // The daily bonus; onDismiss runs when it has closed.
    static UIDailyBonus* OpenDailyBonus(std::function<void()> onDismiss = {});
    // The special-offer screen, only while an offer period runs (none otherwise);
    // onClosed runs when it goes, by its back button or because the offers ended.
    static UISpecialOffer* OpenSpecialOffer(std::function<void()> onClosed = {});
    // The about screen; onClosed runs when it goes.
    static AboutUI* OpenAbout(std::function<void()> onClosed = {});

    static UIStore* Store();
    static UIDailyBonus* DailyBonus();
    static UISpecialOffer* SpecialOfferScreen();
    static AboutUI* About();
};
