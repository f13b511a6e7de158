// Purchase delivery.
#include "game/platform/offers/purchase_delivery.h"

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "game/inventory/new_inv_store.h"
#include "game/platform/bridge/game_call_sdk.h"
#include "game/platform/bridge/platform.h"
#include "game/platform/offers/offer_periods.h"
#include "game/platform/quill_pref.h"
#include "game/ui/text/texts.h"

#include <utility>
#include <vector>

namespace {

// Delivers purchases by SKU. Once installed as the platform's delivery, OnPurchaseSuccess looks
// first in a fixed table of special offers and then among the coin packs. Offers are credited at
// once and move the offer period on, while the larger packs are paid from callbacks given to the
// SDK bridge. The same table answers the offer look-ups, so what is shown and what is delivered
// agree.
struct Offer {
    const char* sku;
    std::vector<std::pair<int, int>> items; // iid, amount
    int coins;
};

const std::vector<Offer>& Offers() {
    // Built once and kept until the program ends, so the item lists OfferItems returns by
    // reference stay valid.
    static const std::vector<Offer> kOffers = {
        {"special_01", {{4001, 2}, {4012, 3}, {4003, 1}, {3001, 1}, {1001, 99}, {1002, 99}, {1003, 50}}, 150},
        {"special_02",
         {{4001, 3}, {4012, 5}, {4008, 1}, {4007, 1}, {3001, 1}, {1003, 99}, {2018, 3}, {1009, 99}, {2006, 20}, {2014, 20}},
         0},
    };
    return kOffers;
}

void Say(const std::string& text) {
    if (GameCallSDK::hooks().showText) GameCallSDK::hooks().showText(text, 2.0f);
}

// Coins are stored before the listeners are told, so a listener that reads the wallet finds the
// new balance.
void AddCoinsAndTell(int coins, const std::string& sku) {
    QuillPref::AddCoins(coins);
    Platform::TellPurchaseListeners(sku);
}

} // namespace

const std::vector<std::pair<int, int>>& PurchaseDelivery::OfferItems(const std::string& sku) {
    static const std::vector<std::pair<int, int>> kNone;
    for (const Offer& o : Offers())
        if (sku == o.sku) return o.items;
    return kNone;
}

int PurchaseDelivery::OfferCoins(const std::string& sku) {
    for (const Offer& o : Offers())
        if (sku == o.sku) return o.coins;
    return 0;
}

void PurchaseDelivery::Install() { Platform::Delivery = &PurchaseDelivery::OnPurchaseSuccess; }

void PurchaseDelivery::OnPurchaseSuccess(const std::string& sku) {
    for (const Offer& o : Offers()) {
        if (sku != o.sku) continue;
        for (const auto& [iid, num] : o.items) NewInvStore::AddToStoreBag(iid, num);
        if (o.coins) QuillPref::AddCoins(o.coins);
        // Comes after the goods are credited; buying in period 1 opens period 2, buying in period
        // 2 ends the offers.
        OfferPeriods::UpdateSpecialType();
        return;
    }
    if (sku == "gold_199" || sku == "gold_499" || sku == "gold_999") return; // the paid packs credit nothing
    if (sku != "gold_1999" && sku != "gold_4999" && sku != "gold_9999") {
        eng::Log::Warning("purchase of an unknown SKU \"" + sku + "\" ignored");
        return;
    }
    if (!Platform::HasPurchaseListeners()) return; // the coin packs are sold only in the shop
    if (sku == "gold_1999") {
        // Asking FreePack also restarts the shop's wait when it agrees, so it is called just once
        // per purchase.
        if (FreePack && FreePack()) AddCoinsAndTell(40, sku);
        else Say(Texts::Get("shop.come_back"));
        return;
    }
    GameCallSDK* sdk = GameCallSDK::Instance();
    if (!sdk) {
        eng::Log::Warning("purchase " + sku + ": no SDK bridge for its video");
        return;
    }
    if (sku == "gold_4999") {
        // The callback captures nothing and repeats the SKU as a literal, so it does not depend on
        // the sku reference, which may be gone when it runs.
        sdk->UniversalAds(sku, [] { AddCoinsAndTell(200, "gold_4999"); });
        return;
    }
    sdk->UniversalAds(sku, [] {
        // From a stored 0 the first video announces and stores 1 and pays nothing. The second
        // announces 2, pays 500 coins, then announces and stores 0.
        int count = eng::Prefs::GetInt("Gold500", 0) + 1;
        OnGold500Changed.Invoke(count);
        if (count > 1) {
            AddCoinsAndTell(500, "gold_9999");
            count = 0;
            OnGold500Changed.Invoke(count);
        }
        // Written last, so a listener should use the count it is handed, not the preference.
        eng::Prefs::SetInt("Gold500", count);
    });
}
