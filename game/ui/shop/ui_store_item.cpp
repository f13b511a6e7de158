// A shop slot's item pack.
#include "game/ui/shop/ui_store_item.h"

#include "engine/core/log.h"
#include "engine/ui/atlas.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "game/core/tables/item_store.h"
#include "game/ui/text/texts.h"

// Fills one shop slot from a Shop row. Init keeps a copy of the row, then writes name, amount,
// price and icon to whichever widgets the template has set. The row's type picks one colour,
// shared by name, amount and light.
std::string UIStoreItem::DisplayName(int iid) { return Texts::ItemName(iid); }

void UIStoreItem::Init(const Shop& shop) {
    mShop = shop;
    const bool known = ItemStore::HasItem(shop.iid);
    const eng::UIColor c = shop.type == 1 ? GOLD : TEAL;
    if (eng::UILabel* l = Name.get()) {
        l->SetText(DisplayName(shop.iid));
        l->SetColor(c);
    }
    if (eng::UILabel* l = Num.get()) {
        l->SetText(Texts::Format("shop.amount", {std::to_string(shop.num)}));
        l->SetColor(c);
    }
    if (eng::UILabel* l = Price.get()) l->SetText(std::to_string(shop.price));
    // The light takes the row's colour but keeps its own alpha.
    if (eng::UISprite* s = Light.get()) s->SetColor({c.r, c.g, c.b, s->color().a});
    if (eng::UISprite* s = Icon.get()) {
        const std::string icon = known ? ItemStore::GetItem(shop.iid).icon : std::string();
        const eng::Atlas* from = nullptr;
        for (const eng::Atlas* a : Icons)
            if (a && a->Find(icon)) {
                from = a;
                break;
            }
        // With no match the sprite is cleared, not left alone, so a slot filled a second time
        // can't go on showing the previous item's picture.
        if (!from) eng::Log::Warning("Icon : " + icon + " doesn't exist !");
        s->SetSprite(from, from ? icon : std::string());
        s->SetSize({ICON_SIZE, ICON_SIZE});
    }
}
