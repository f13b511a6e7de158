// The shop side's console commands ("coins", "shop", "daily", "special", "about",
// "localtime") and the state dump's "shop" section.
#pragma once

class ShopConsole {
public:
    static void Register();
};
