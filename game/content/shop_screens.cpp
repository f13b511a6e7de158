// Shop, offer, daily-bonus and about screen layouts.
#include "game/content/shop_screens.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/ui/atlas.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_anchor.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "game/content/build_icons.h"
#include "game/content/shop_icons.h"
#include "game/core/tables/item_store.h"
#include "game/platform/bridge/platform.h"
#include "game/platform/offers/purchase_delivery.h"
#include "game/ui/shop/about_ui.h"
#include "game/ui/shop/ads_icon_mgr.h"
#include "game/ui/shop/btn_add_coin.h"
#include "game/ui/shop/cha_ping_button.h"
#include "game/ui/shop/daily_item.h"
#include "game/ui/shop/kefu.h"
#include "game/ui/shop/shop_opener.h"
#include "game/ui/shop/special_offer.h"
#include "game/ui/shop/ui_daily_bonus.h"
#include "game/ui/shop/ui_special.h"
#include "game/ui/shop/ui_special_offer.h"
#include "game/ui/shop/ui_store.h"
#include "game/ui/shop/ui_store_item.h"
#include "game/ui/text/ui_text.h"

#include <functional>
#include <string>

namespace {
using eng::GameObject;
using side = eng::UIAnchor::side;
using C = glm::vec4;

// Builds the object trees of the shop, the offer, the daily bonus and the about screen in code.
// ShopScreens::Register ties a builder function to each template path of ShopOpener. A builder
// creates the root, adds the screen's component, then hangs sprites, labels and buttons below it,
// storing in the component's fields those it needs at run time and sending taps to its methods.
// The small helpers at the top make the pieces; texts bound by id follow the language, while plain
// labels are left for the components to fill. Positions are relative to the parent, with negative
// y upward.
constexpr C kDim{0, 0, 0, 0.6f};
constexpr C kBox{0.13f, 0.18f, 0.24f, 0.98f};
constexpr C kCard{0.20f, 0.27f, 0.35f, 1.0f};
constexpr C kTab{0.27f, 0.34f, 0.42f, 1.0f};
constexpr C kMarker{1.0f, 0.80f, 0.25f, 1.0f};
constexpr C kButton{0.96f, 0.89f, 0.72f, 1.0f};
constexpr C kGreen{0.45f, 0.82f, 0.40f, 1.0f};
constexpr C kCoinText{1.0f, 0.85f, 0.30f, 1.0f};
constexpr C kInk{0.15f, 0.12f, 0.10f, 1.0f};
constexpr C kWhite{1, 1, 1, 1};

GameObject* Make(eng::World& w, const std::string& name, GameObject* parent, glm::vec2 pos = {0, 0}) {
    GameObject* g = w.CreateObject(name, parent);
    // z stays 0; what covers what is decided by widget and panel depths.
    g->transform().SetLocalPosition({pos.x, pos.y, 0});
    return g;
}

// The layouts hang their content under such an object, so coordinates count from the middle of the
// screen whatever its size.
GameObject* Centred(eng::World& w, const std::string& name, GameObject* parent) {
    GameObject* g = Make(w, name, parent);
    g->AddComponent<eng::UIAnchor>()->Set(side::center, {0, 0});
    return g;
}

// Names the four sprites that ShopIcons adds with a border. A new bordered sprite has to be listed
// here too, or Sprite scales it whole and its corners distort.
bool Sliced(const std::string& s) { return s == ShopIcons::PANEL || s == ShopIcons::BUTTON || s == ShopIcons::CELL || s == DailyItem::SELECTED; }

eng::UISprite* Sprite(GameObject* g, const std::string& sprite, glm::vec2 size, int depth, C color = kWhite,
                      const eng::Atlas* atlas = &ShopIcons::Atlas()) {
    auto* s = g->AddComponent<eng::UISprite>();
    s->SetSprite(atlas, sprite);
    s->SetSize(size);
    s->SetDepth(depth);
    s->SetColor(color);
    if (Sliced(sprite)) s->SetType(eng::UISprite::type::sliced);
    return s;
}

eng::UILabel* Label(GameObject* g, const std::string& text, glm::vec2 size, int fontSize, int depth, C color = kWhite,
                    bool outline = true) {
    auto* l = g->AddComponent<eng::UILabel>();
    l->SetText(text);
    l->SetSize(size);
    l->SetFontSize(fontSize);
    l->SetDepth(depth);
    l->SetColor(color);
    // The outline keeps light text readable on any background; dark captions on bright button
    // faces turn it off.
    if (outline) l->SetEffect(eng::UILabel::effect::outline, {0, 0, 0, 0.85f}, 1.2f);
    return l;
}

// A label showing the text table's `id` (with `args`), following language switches.
eng::UILabel* Bound(GameObject* g, const std::string& id, glm::vec2 size, int fontSize, int depth, C color = kWhite,
                    bool outline = true, std::initializer_list<std::string> args = {}) {
    eng::UILabel* l = Label(g, "", size, fontSize, depth, color, outline);
    // The label starts empty because its text comes from the UIText on the same object. A label
    // that a component writes to directly should be made with Label instead, so that two writers
    // don't compete for it.
    g->AddComponent<UIText>()->Set(id, args);
    return l;
}

// A button face with a caption (a text id; empty for none); `tap` runs when it is tapped.
GameObject* TextButton(eng::World& w, const std::string& name, GameObject* parent, glm::vec2 pos, const std::string& text,
                       glm::vec2 size, C face, std::function<void()> tap, int fontSize = 22, int depth = 4) {
    GameObject* b = Make(w, name, parent, pos);
    Sprite(b, ShopIcons::BUTTON, size, depth, face)->SetRaycastTarget(true);
    // The caption must remain the button's first child: the offer and tab code fetches its label
    // with children()[0]. Extra children, such as the countdown on the offer tab, have to be added
    // afterwards.
    GameObject* caption = Make(w, name + "Text", b);
    // Without a text id the caption is a plain label with no UIText, for captions written at run
    // time such as the offer's price.
    if (text.empty()) Label(caption, "", size, fontSize, depth + 1, kInk, false);
    else Bound(caption, text, size, fontSize, depth + 1, kInk, false);
    // `tap` is copied into the handler, so it outlives this call. The callers' handlers hold raw
    // component pointers; these stay good because the button lies below the object that owns the
    // component.
    b->AddComponent<eng::UIButton>()->onTap.Add([tap](int) { tap(); });
    return b;
}

GameObject* CloseButton(eng::World& w, GameObject* parent, glm::vec2 pos, std::function<void()> tap, const char* name = "BtnBack") {
    GameObject* b = Make(w, name, parent, pos);
    Sprite(b, ShopIcons::BUTTON, {48, 48}, 6, kButton)->SetRaycastTarget(true);
    // The cross is a picture only; the 48 by 48 face beneath it carries the button and takes the
    // tap.
    Sprite(Make(w, std::string(name) + "Glyph", b), ShopIcons::CLOSE, {32, 32}, 7);
    b->AddComponent<eng::UIButton>()->onTap.Add([tap](int) { tap(); });
    return b;
}

// The icon of an item from whichever atlas paints it.
eng::UISprite* ItemIcon(GameObject* g, int iid, glm::vec2 size, int depth) {
    // The table is asked whether the id exists before the item is read, so an unknown id yields an
    // empty name instead of a failed lookup. The shop atlas is tried first and wins when both hold
    // the name; anything it lacks, the empty name included, is looked for in the build atlas.
    const std::string icon = ItemStore::HasItem(iid) ? ItemStore::GetItem(iid).icon : std::string();
    const eng::Atlas* atlas = ShopIcons::Atlas().Find(icon) ? &ShopIcons::Atlas() : &BuildIcons::Atlas();
    return Sprite(g, icon, size, depth, kWhite, atlas);
}

// The shop side's screens lie over the start (40) and pause (50) screens and the settings
// (60) that open them, under dialogs (80) and message bubbles (85).
GameObject* Screen(eng::World& w, const char* name, int depth) {
    GameObject* root = w.CreateObject(name);
    root->AddComponent<eng::UIRoot>();
    // The depths also order these screens among themselves: shop 62, daily bonus 64 with its box
    // at 65, offer 66, about 68. An offer or daily bonus opened from the shop therefore covers it.
    root->AddComponent<eng::UIPanel>()->SetDepth(depth);
    return root;
}

// ---- The shop ----

GameObject* StoreItem(eng::World& w) {
    // A cell without UIRoot or background of its own, sized for the 140 by 186 slots of the shop's
    // item panel. Icon, amount, name and price start blank and are handed to UIStoreItem to fill.
    GameObject* root = w.CreateObject("UIStoreItem");
    auto* item = root->AddComponent<UIStoreItem>();
    // The same two atlases, in the same order, that ItemIcon searches.
    item->Icons = {&ShopIcons::Atlas(), &BuildIcons::Atlas()};
    item->Light = Sprite(Make(w, "Light", root, {0, -26}), ShopIcons::GLOW, {118, 118}, 6, {1, 1, 1, 0.55f});
    item->Icon = Sprite(Make(w, "Icon", root, {0, -26}), "", {96, 96}, 7);
    item->Num = Label(Make(w, "Num", root, {36, -64}), "", {64, 26}, 20, 8);
    item->Num->SetAlign(eng::TextAlign::right);
    item->Name = Label(Make(w, "Name", root, {0, 34}), "", {136, 28}, 17, 8); // "Drinkable water" fits
    Sprite(Make(w, "PriceCoin", root, {-24, 64}), ShopIcons::COIN, {24, 24}, 8);
    item->Price = Label(Make(w, "Price", root, {22, 64}), "", {56, 26}, 20, 8, kCoinText);
    // Left aligned so that the price starts beside the coin whatever its length: the coin ends at
    // x -12 and the price box begins at -6.
    item->Price->SetAlign(eng::TextAlign::left);
    return root;
}

// One offer's contents: its items in a grid of icons with amounts, and its coins.
GameObject* OfferContents(eng::World& w, GameObject* parent, const std::string& name, const char* sku, glm::vec2 at) {
    GameObject* box = Make(w, name, parent, at);
    const auto& items = PurchaseDelivery::OfferItems(sku);
    const int coins = PurchaseDelivery::OfferCoins(sku);
    // Coins take one more cell after the items, and none when the offer has no coins. With no
    // cells at all the loop is skipped and the box stays empty.
    const int cells = static_cast<int>(items.size()) + (coins > 0 ? 1 : 0);
    const int perRow = 5;
    // Division rounded up: 7 cells give (7 + 4) / 5 = 2 rows, 5 cells give 1.
    const int rows = (cells + perRow - 1) / perRow;
    for (int i = 0; i < cells; ++i) {
        const int row = i / perRow, col = i % perRow;
        // The last row may be shorter and is centred by its own count. With 7 cells the first row
        // runs from x -184 to 184, the second holds 2 cells at -46 and 46, and the rows lie at y
        // -46 and 46. The 92 step leaves 8 pixels between the 84-pixel cells.
        const int inRow = row == rows - 1 ? cells - row * perRow : perRow;
        const float x = (static_cast<float>(col) - static_cast<float>(inRow - 1) / 2.0f) * 92.0f;
        const float y = (static_cast<float>(row) - static_cast<float>(rows - 1) / 2.0f) * 92.0f;
        GameObject* cell = Make(w, name + "Cell" + std::to_string(i), box, {x, y});
        Sprite(cell, ShopIcons::CELL, {84, 84}, 4);
        // True just for the extra last cell. The item branches below rely on it, as items[i] would
        // be out of range there.
        const bool coin = i == static_cast<int>(items.size());
        if (coin) Sprite(Make(w, "Icon", cell, {0, -6}), ShopIcons::COIN, {52, 52}, 5);
        else ItemIcon(Make(w, "Icon", cell, {0, -6}), items[static_cast<std::size_t>(i)].first, {60, 60}, 5);
        const int amount = coin ? coins : items[static_cast<std::size_t>(i)].second;
        Bound(Make(w, "Amount", cell, {0, 28}), "shop.amount", {80, 24}, 18, 6, coin ? kCoinText : kWhite, true, {std::to_string(amount)});
    }
    return box;
}

GameObject* Special(eng::World& w) {
    // The offer as a card to be placed inside another screen: the root is the 560 by 380 panel
    // itself, with no UIRoot, dimmed background or close button.
    GameObject* root = w.CreateObject("UISpecial");
    auto* ui = root->AddComponent<UISpecial>();
    Sprite(root, ShopIcons::PANEL, {560, 380}, 2, kCard);
    Bound(Make(w, "Title", root, {-150, -160}), "offer.title", {220, 34}, 26, 5, kCoinText);
    Bound(Make(w, "TimeCaption", root, {110, -160}), "offer.ends", {110, 28}, 18, 5);
    // The countdown's box starts where the caption's ends, so large text never runs them together.
    ui->LabelTime = Label(Make(w, "LabelTime", root, {220, -160}), "", {110, 28}, 20, 5, kCoinText);
    // Both offers are built at the same spot, so UISpecial must not show them together.
    ui->Offer01 = OfferContents(w, root, "Offer01", "special_01", {0, -10});
    ui->Offer02 = OfferContents(w, root, "Offer02", "special_02", {0, -10});
    GameObject* buy = TextButton(w, "BtnBuy", root, {0, 148}, "", {200, 54}, kGreen, [ui] { ui->OnBtnBuyClick(); }, 24, 5);
    // children()[0] is the caption TextButton made; it was given no text id, so the price written
    // to it is not replaced on a language switch.
    ui->LabelPrice = buy->transform().children()[0]->gameObject().GetComponent<eng::UILabel>();
    return root;
}

GameObject* Store(eng::World& w) {
    GameObject* root = Screen(w, "UIStore", 62);
    auto* ui = root->AddComponent<UIStore>();
    GameObject* screen = Centred(w, "StorePanel", root);
    ui->SpecialParent = screen;
    // Larger than the screen, so it dims everything behind the shop, and as a raycast target it
    // catches taps meant for the screens below. It has no button, so tapping beside the box does
    // nothing.
    Sprite(screen, ShopIcons::PANEL, {4000, 4000}, 0, kDim)->SetRaycastTarget(true);
    Sprite(Make(w, "StoreBox", screen), ShopIcons::PANEL, {780, 460}, 1, kBox);
    Bound(Make(w, "Title", screen, {-320, -200}), "shop.title", {120, 36}, 28, 3);

    // The wallet at the top: the coin, the balance, the watch-for-coins button.
    Sprite(Make(w, "GoldIcon", screen, {118, -200}), ShopIcons::COIN, {34, 34}, 3);
    ui->Gold = Label(Make(w, "Gold", screen, {190, -200}), "0", {110, 32}, 26, 3, kCoinText);
    ui->Gold->SetAlign(eng::TextAlign::left);
    GameObject* addCoin = Make(w, "BtnAddCoin", screen, {292, -200});
    Sprite(addCoin, ShopIcons::BUTTON, {72, 40}, 3, kButton)->SetRaycastTarget(true);
    auto* add = addCoin->AddComponent<BtnAddCoin>();
    add->Face = Sprite(Make(w, "Face", addCoin, {-14, 0}), ShopIcons::VIDEO, {28, 28}, 4);
    Bound(Make(w, "Text", addCoin, {14, 0}), "shop.watch_for_coins", {36, 30}, 20, 4, kInk, false);
    // The button and UIStore share one balance label.
    add->Coins = ui->Gold;
    addCoin->AddComponent<eng::UIButton>()->onTap.Add([add](int) { add->OnClick(); });
    CloseButton(w, screen, {360, -200}, [ui] { ui->OnBtnBackClick(); });

    // The tabs down the left side, the marker behind the chosen one.
    GameObject* marker = Make(w, "Selected", screen, {-310, -120});
    // At depth 2, under the tabs at 3, and larger than a tab by 6 pixels on either side and 5
    // above and below, so it shows as a rim. It starts on the first tab's position.
    Sprite(marker, ShopIcons::BUTTON, {132, 66}, 2, kMarker);
    ui->Selected = marker;
    GameObject* chaPing = Make(w, "ChaPing", screen);
    auto* ads = chaPing->AddComponent<ChaPingButton>();
    // The array is as long as TABS. Raising TABS without adding a name would leave a null pointer
    // that the loop turns into a string. The tap handler's cases go by the same order.
    const char* tabNames[ShopScreens::TABS] = {"shop.tab_coins", "shop.tab_supply", "shop.tab_resources", "shop.tab_offer"};
    for (int i = 0; i < ShopScreens::TABS; ++i) {
        const std::string name = "Tab" + std::to_string(i);
        GameObject* tab = TextButton(w, name, screen, {-310, -120.0f + 76.0f * static_cast<float>(i)}, tabNames[i], {120, 56}, kTab,
                                     [ui, ads, i] {
                                         // The tab is switched first, then the ad component is
                                         // told which tab was tapped. The offer tab, index 3,
                                         // makes no ad call.
                                         ui->OnBtnClick(i);
                                         if (i == 0) ads->ClickCoins();
                                         else if (i == 1) ads->ClickSupply();
                                         else if (i == 2) ads->ClickResources();
                                     },
                                     24, 3);
        // TextButton writes captions in dark ink for bright faces; the tab's face is dark, so its
        // caption turns white.
        tab->transform().children()[0]->gameObject().GetComponent<eng::UILabel>()->SetColor(kWhite);
        // The position in Btns equals the index passed to OnBtnClick. The offer tab has to be the
        // last one, since the countdown below is attached to Btns.back().
        ui->Btns.emplace_back(tab);
    }
    // The offer's countdown under the offer tab's caption.
    ui->LabelTime = Label(Make(w, "LabelTime", ui->Btns.back().get(), {0, 40}), "", {120, 22}, 16, 5, kCoinText);

    // The coin panel: the free pack, the one-video pack and the two-video pack. The three
    // paid packs are not sold: the desktop has no payment.
    GameObject* money = Make(w, "UIMoney", screen, {70, 0});
    ui->UIMoney = money;
    // Grids is indexed by sku number, not by place on the screen. Cards are stored at 3, 4 and 5,
    // so the size must be at least 6, and entries 0 to 2 are left without a card, which code
    // walking the list has to allow for.
    ui->Grids.resize(Platform::coinSkus.size() - 2);
    struct Pack {
        int sku;
        const char* caption;
    };
    const Pack packs[] = {{3, "shop.pack_free"}, {4, "shop.pack_video"}, {5, "shop.pack_two_videos"}};
    for (int k = 0; k < 3; ++k) {
        const Pack& p = packs[k];
        const std::string name = "Pack" + std::to_string(p.sku);
        // The three cards lie at x -190, 0 and 190; at 172 wide they leave gaps of 18.
        GameObject* card = Make(w, name, money, {-190.0f + 190.0f * static_cast<float>(k), -30});
        Sprite(card, ShopIcons::PANEL, {172, 250}, 2, kCard)->SetRaycastTarget(true);
        Sprite(Make(w, "Glow", card, {0, -56}), ShopIcons::GLOW, {120, 120}, 3, {1, 0.85f, 0.3f, 0.5f});
        Sprite(Make(w, "Coin", card, {0, -56}), ShopIcons::COIN, {80, 80}, 4);
        Label(Make(w, "Coins", card, {0, 16}), std::to_string(Platform::coinCount[static_cast<std::size_t>(p.sku)]),
              {160, 36}, 30, 4, kCoinText);
        Bound(Make(w, "Caption", card, {0, 54}), p.caption, {160, 28}, 20, 4);
        GameObject* status = Make(w, "Status", card, {0, 96});
        Sprite(status, ShopIcons::BUTTON, {156, 40}, 3, p.sku == 3 ? kGreen : kButton);
        GameObject* statusText = Make(w, "StatusText", status);
        auto* label = Label(statusText, "", {150, 36}, p.sku == 3 ? 16 : 20, 4, kInk, false);
        // The free and the two-video pack hand their status label to UIStore, which can change it
        // at run time. The one-video pack has a fixed text bound by id, so the component gets no
        // pointer to it.
        if (p.sku == 3) ui->_Gold80 = label;
        else if (p.sku == 5) ui->_Gold500 = label;
        else {
            statusText->AddComponent<UIText>()->Set("shop.watch"); // beside the play mark
            Sprite(Make(w, "Play", status, {-58, 0}), ShopIcons::VIDEO, {24, 24}, 4);
        }
        // Copied because `p` refers to the local `packs` array, which is gone by the time the card
        // is tapped.
        const int index = p.sku;
        card->AddComponent<eng::UIButton>()->onTap.Add([ui, index](int) { ui->OnGridClick(index); });
        ui->Grids[static_cast<std::size_t>(p.sku)] = card;
    }
    // Where an advertiser's icon would go, the game's own card when there is none.
    GameObject* house = Make(w, "HouseCard", money, {0, 150});
    auto* icon = house->AddComponent<AdsIconMgr>();
    icon->adsId = "162";
    // The face is a child apart from the object holding AdsIconMgr, so it can be hidden without
    // switching off the component that manages it.
    GameObject* card = Make(w, "HouseCardFace", house);
    Sprite(card, ShopIcons::PANEL, {560, 36}, 2, {0.16f, 0.22f, 0.30f, 1});
    Bound(Make(w, "HouseCardText", card), "shop.house_card", {540, 30}, 18, 3, {0.75f, 0.85f, 0.95f, 1}, false);
    icon->ads = card;

    // The item panel: up to eight packs in two rows of four.
    GameObject* other = Make(w, "UIOther", screen, {70, 10});
    ui->UIOther = other;
    for (int i = 0; i < ShopScreens::ITEM_SLOTS; ++i) {
        const int row = i / 4, col = i % 4;
        // Columns are 148 apart and rows 196. Slot 5 is row 1, column 1, at x -222 + 148 = -74 and
        // y -92 + 196 = 104.
        GameObject* slot = Make(w, "Slot" + std::to_string(i), other, {-222.0f + 148.0f * static_cast<float>(col), -92.0f + 196.0f * static_cast<float>(row)});
        Sprite(slot, ShopIcons::PANEL, {140, 186}, 2, kCard)->SetRaycastTarget(true);
        slot->AddComponent<eng::UIButton>()->onTap.Add([ui, i](int) { ui->OnStoreGridClick(i); });
        // The slots are bare cards; their index in StoreGrids is the one a tap passes to
        // OnStoreGridClick, so the order of both must stay the same.
        ui->StoreGrids.emplace_back(slot);
    }
    return root;
}

// ---- The special-offer screen ----

GameObject* SpecialOfferScreen(eng::World& w) {
    GameObject* root = Screen(w, "UISpecialOffer", 66);
    auto* ui = root->AddComponent<UISpecialOffer>();
    GameObject* screen = Centred(w, "OfferPanel", root);
    Sprite(screen, ShopIcons::PANEL, {4000, 4000}, 0, kDim)->SetRaycastTarget(true);
    ui->Bg = Sprite(Make(w, "Bg", screen), ShopIcons::PANEL, {796, 448}, 1, kBox);
    Bound(Make(w, "Title", screen, {-170, -176}), "offer.title", {260, 40}, 30, 3, kCoinText);
    Bound(Make(w, "TimeCaption", screen, {110, -176}), "offer.ends", {110, 30}, 20, 3);
    // Wider than on the shop's card, so the centre moves to 225 to keep the left edge at 165,
    // where the caption ends.
    ui->LabelTime = Label(Make(w, "LabelTime", screen, {225, -176}), "", {120, 30}, 22, 3, kCoinText);
    // As on the card, both offers share one place and UISpecialOffer holds both, so one has to be
    // hidden while the other shows.
    ui->Offer01 = OfferContents(w, screen, "Offer01", "special_01", {0, -20});
    ui->Offer02 = OfferContents(w, screen, "Offer02", "special_02", {0, -20});
    GameObject* buy = TextButton(w, "BtnBuy", screen, {0, 150}, "", {220, 56}, kGreen, [ui] { ui->OnBtnBuyClick(); }, 26, 4);
    ui->LabelPrice = buy->transform().children()[0]->gameObject().GetComponent<eng::UILabel>();
    CloseButton(w, screen, {360, -180}, [ui] { ui->OnBtnGobackClick(); }, "BtnGoback");
    // The three-minute badge beside the buy button.
    GameObject* badge = Make(w, "SpecialOffer", screen, {210, 150});
    Sprite(badge, ShopIcons::BUTTON, {90, 40}, 3, {0.85f, 0.25f, 0.22f, 1});
    auto* countdown = badge->AddComponent<SpecialOffer>();
    countdown->Text = Label(Make(w, "Text", badge), "", {86, 34}, 20, 4);
    // Called once Text is set, so Init already has its label.
    countdown->Init();
    return root;
}

// ---- The daily bonus ----

GameObject* DailyWarning(eng::World& w) {
    // A message strip 150 below the centre. It has an anchor but no UIRoot or UIPanel, so it
    // depends on the object it is placed under for them.
    GameObject* g = w.CreateObject("DailyWarning");
    g->AddComponent<eng::UIAnchor>()->Set(side::center, {0, 150});
    Sprite(g, ShopIcons::PANEL, {420, 44}, 10, {0.70f, 0.20f, 0.18f, 0.95f});
    Bound(Make(w, "Text", g), "daily.no_network", {400, 36}, 20, 11);
    return g;
}

GameObject* DailyBonus(eng::World& w) {
    GameObject* root = Screen(w, "UIDailyBonus", 64);
    auto* ui = root->AddComponent<UIDailyBonus>();
    // The template path of the warning, not an object; the strip is registered under the same
    // constant in Register.
    ui->pfbWarning = ShopOpener::DAILY_WARNING;
    GameObject* screen = Centred(w, "DailyPanel", root);
    GameObject* bg = Make(w, "DailyBg", screen);
    Sprite(bg, ShopIcons::PANEL, {4000, 4000}, 0, kDim)->SetRaycastTarget(true);
    // Here, unlike in the shop, the dimmed background is a button, so a tap beside the box reaches
    // OnBgClick.
    bg->AddComponent<eng::UIButton>()->onTap.Add([ui](int) { ui->OnBgClick(); });

    GameObject* box = Make(w, "DailyBox", screen);
    // A panel of its own, one above the screen's 64, keeps the box over the background. The tweens
    // at the end run on the box alone, so the dimming neither grows nor fades with it.
    box->AddComponent<eng::UIPanel>()->SetDepth(65);
    Sprite(box, ShopIcons::PANEL, {760, 360}, 1, kBox)->SetRaycastTarget(true); // taps on the box keep it open
    Bound(Make(w, "Title", box, {0, -146}), "daily.title", {300, 40}, 30, 3, kCoinText);
    for (int d = 0; d < UIDailyBonus::DAYS; ++d) {
        // From -318 in steps of 106 the fourth cell lands on 0, so the row is centred for seven
        // days and the last cell lies at 318. Another number of days needs another start.
        GameObject* cell = Make(w, "Day" + std::to_string(d), box, {-318.0f + 106.0f * static_cast<float>(d), -4});
        auto* item = cell->AddComponent<DailyItem>();
        // The atlas that also holds DailyItem's own SELECTED and TICK sprites, so the cell can
        // change its look by name.
        item->Sprites = &ShopIcons::Atlas();
        item->Bg = Sprite(cell, ShopIcons::CELL, {98, 170}, 2);
        item->Top = Sprite(Make(w, "Top", cell, {0, -66}), ShopIcons::PANEL, {90, 30}, 3, kTab);
        item->Day = Bound(Make(w, "Day", cell, {0, -66}), "daily.day", {88, 26}, 18, 4, kWhite, true, {std::to_string(d + 1)});
        // The large number is a faint watermark at 16% opacity, one depth below the icon. It is a
        // plain label because a bare digit needs no translation.
        item->DayNum = Label(Make(w, "DayNum", cell, {0, -4}), std::to_string(d + 1), {90, 80}, 64, 3, {1, 1, 1, 0.16f}, false);
        const UIDailyBonus::Reward r = UIDailyBonus::RewardOf(d);
        // Item id 0 stands for coins, which have no entry to look up here, so the coin picture is
        // used. The amount below is shown for both kinds.
        if (r.iid == 0) item->Icon = Sprite(Make(w, "Icon", cell, {0, -4}), ShopIcons::COIN, {56, 56}, 4);
        else item->Icon = ItemIcon(Make(w, "Icon", cell, {0, -4}), r.iid, {60, 60}, 4);
        item->Num = Bound(Make(w, "Num", cell, {0, 52}), "shop.amount", {90, 26}, 20, 4, kCoinText, true, {std::to_string(r.num)});
        GameObject* tick = Make(w, "Tick", cell, {0, -4});
        item->Tick = Sprite(tick, "", {64, 64}, 6);
        // Scaled to nothing, the tick is built but unseen until its scale is raised; its sprite
        // name is also left blank for now.
        tick->transform().SetLocalScale({0, 0, 0});
        ui->items.emplace_back(item);
    }
    ui->btnGet = TextButton(w, "BtnGet", box, {0, 134}, "daily.get", {180, 52}, kGreen, [ui] { ui->OnBtnGetClick(); }, 24, 4);
    // Comes in growing and fading in; the dismissal plays these backwards.
    eng::Tween* ts = eng::Tween::Scale(*box, {0.85f, 0.85f, 1}, {1, 1, 1}, 0.3f);
    // This screen can open over the pause screen. Running on unscaled time, the tweens still play
    // when game time is stopped; otherwise the box would stay transparent at its first frame.
    ts->ignoreTimeScale = true;
    eng::Tween* ta = eng::Tween::Alpha(*box, 0.0f, 1.0f, 0.3f);
    ta->ignoreTimeScale = true;
    ui->ts = ts;
    ui->ta = ta;
    return root;
}

// ---- The about screen ----

GameObject* About(eng::World& w) {
    GameObject* root = Screen(w, "AboutUI", 68);
    auto* ui = root->AddComponent<AboutUI>();
    ui->company = AboutUI::DEFAULT_COMPANY;
    GameObject* screen = Centred(w, "AboutPanel", root);
    Sprite(screen, ShopIcons::PANEL, {4000, 4000}, 0, kDim)->SetRaycastTarget(true);
    Sprite(Make(w, "AboutBox", screen), ShopIcons::PANEL, {760, 440}, 1, kBox);
    CloseButton(w, screen, {350, -190}, [ui] { ui->OnBtnCloseClick(); });
    // The three page buttons are 176 wide and 186 apart, which leaves 10 between them. They belong
    // to the screen and not to a page, so they stay in place when the page changes.
    ui->_BtGuanYu = TextButton(w, "BtnAbout", screen, {-250, -190}, "about.title", {176, 46}, kButton, [ui] { ui->OnBtnAboutClick(); });
    ui->_BtYHXY = TextButton(w, "BtnAgreement", screen, {-64, -190}, "about.agreement", {176, 46}, kButton, [ui] { ui->OnBtnAgreementClick(); });
    ui->_BtYSZC = TextButton(w, "BtnPrivacy", screen, {122, -190}, "about.privacy", {176, 46}, kButton, [ui] { ui->OnBtnPrivacyClick(); });

    GameObject* about = Make(w, "GuanYu", screen, {0, 10});
    // The first of three pages that share the space under the buttons; AboutUI holds a reference
    // to each to switch between them.
    ui->_guanYuRect = about;
    Bound(Make(w, "Body", about, {0, -80}), "about.body", {640, 80}, 24, 3)->SetWrap(true);
    ui->companyName = Label(Make(w, "CompanyName", about, {0, 0}), "", {640, 30}, 20, 3);
    ui->Iphone = Bound(Make(w, "Iphone", about, {0, 40}), "about.phone_line", {640, 30}, 20, 3);
    GameObject* line = Make(w, "Kefu", about, {0, 80});
    Label(line, " ", {640, 30}, 20, 3);
    // The line has its own copy of the company, set to the same default as the screen's; changing
    // one does not change the other.
    line->AddComponent<kefu>()->company = AboutUI::DEFAULT_COMPANY;
    ui->_BtOpenGuanYu = TextButton(w, "BtnMore", about, {0, 150}, "about.more", {150, 46}, kButton, [ui] { ui->OnBtnMoreClick(); });

    // Builds one long-text page and stores its root, frame and label through the references, so
    // the agreement and the privacy page are laid out alike. The label has no text id; AboutUI
    // supplies the text.
    auto textView = [&](const char* name, eng::WeakRef<eng::GameObject>& rect, eng::WeakRef<eng::UIWidget>& frame,
                        eng::WeakRef<eng::UILabel>& text) {
        GameObject* view = Make(w, name, screen, {0, -150});
        rect = view;
        GameObject* f = Make(w, std::string(name) + "Frame", view);
        f->AddComponent<eng::UIAnchor>()->Set(side::top, {0, 0});
        auto* fs = Sprite(f, ShopIcons::PANEL, {700, 300}, 2, kCard);
        // The pivot is the middle of the top edge, so a taller frame grows downward while its top
        // stays put. The text uses the same pivot, 10 pixels lower, and is 20 narrower, which
        // leaves a margin of 10 on both sides.
        fs->SetPivot({0.5f, 0.0f});
        frame = fs;
        auto* l = Label(Make(w, std::string(name) + "Text", view, {0, 10}), "", {680, 300}, 17, 3, kWhite, false);
        l->SetPivot({0.5f, 0.0f});
        l->SetWrap(true);
        l->SetAlign(eng::TextAlign::left);
        text = l;
    };
    textView("XyRect", ui->_xyRect, ui->_xyFrame, ui->xy);
    textView("ZcRect", ui->_zcRect, ui->_zcFrame, ui->zc);
    return root;
}

} // namespace

// Passes the builder functions, not finished objects. It has to run before one of these paths is
// asked for. The order of the lines does not matter, as no builder needs another template while it
// runs.
void ShopScreens::Register() {
    eng::Templates::Register(ShopOpener::STORE, Store);
    eng::Templates::Register(ShopOpener::STORE_ITEM, StoreItem);
    eng::Templates::Register(ShopOpener::SPECIAL, Special);
    eng::Templates::Register(ShopOpener::SPECIAL_OFFER, SpecialOfferScreen);
    eng::Templates::Register(ShopOpener::DAILY_BONUS, DailyBonus);
    eng::Templates::Register(ShopOpener::DAILY_WARNING, DailyWarning);
    eng::Templates::Register(ShopOpener::ABOUT, About);
}
