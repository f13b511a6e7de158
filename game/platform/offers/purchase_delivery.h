// What each purchase gives, delivered the moment the platform reports it: the special
// offers go to the store bag (with their coins) and move the offer period on; the paid
// coin packs credit nothing; the free pack and the video packs work only while a shop
// listens for purchases (the video packs pay after their rewarded videos).
#pragma once

#include "engine/core/event.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class PurchaseDelivery {
public:
    // Makes this the platform's delivery (Platform::Delivery).
    static void Install();
    static void OnPurchaseSuccess(const std::string& sku);

    // What a special offer holds: its items (item id, amount) and coins; empty and 0
    // for any other SKU. The offer screens show these.
    static const std::vector<std::pair<int, int>>& OfferItems(const std::string& sku);
    static int OfferCoins(const std::string& sku);

    // Set by the open shop: whether its free pack may be taken now (and, when it may, the
    // shop restarts its own wait and stores when). Empty while no shop is open.
    static inline std::function<bool()> FreePack;
    // Videos counted towards the 500-coin pack (preference "Gold500"); the shop shows it.
    static inline eng::Event<int> OnGold500Changed;
};
