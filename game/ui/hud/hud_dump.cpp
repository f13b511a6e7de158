// The hubs' shared part of the "hud" dump: the items.
#include "game/ui/hud/hud_dump.h"

#include "game/inventory/new_inv_store.h"
#include "game/ui/hud/hint_box.h"
#include "game/ui/hud/item_banners.h"
#include "game/ui/hud/ui_info.h"
#include "game/ui/hud/ui_quick_bar.h"

// Adds the hub's item state to the object the caller is filling, reading the bag store directly
// for the quick bar and asking the info panel, banners and hint to describe themselves.
void HudDump::Items(nlohmann::json& j, Tool tool, int selected, const UIInfo& info, const ItemBanners& banners,
                    const HintBox& hint) {
    j["tool"] = {{"iid", tool.iid}, {"slot", tool.slot}, {"hp", tool.hp}};
    nlohmann::json slots = nlohmann::json::array();
    for (int i = 0; i < UIQuickBar::SLOTS; ++i) {
        const auto& it = NewInvStore::GetBagItem(i);
        // An empty slot is written as null instead of being skipped, so an array index is also the
        // bag slot number.
        if (it) slots.push_back({{"iid", it->iid}, {"num", it->num}, {"name", Texts::ItemName(it->iid)}});
        else slots.push_back(nullptr);
    }
    j["quickBar"] = std::move(slots);
    j["selected"] = selected;
    j["info"] = info.Describe();
    j["banners"] = banners.Describe();
    j["hint"] = hint.text();
}
