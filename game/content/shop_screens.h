// The layouts of the shop, its item card and offer panel, the special-offer screen, the
// daily bonus and its no-network warning, and the about screen, registered as templates.
// Their template names are ShopOpener's.
#pragma once

class ShopScreens {
public:
    static constexpr int ITEM_SLOTS = 8; // the most rows one shop tab holds
    static constexpr int TABS = 4;       // coins, supplies, resources, special offer

    static void Register();
};
