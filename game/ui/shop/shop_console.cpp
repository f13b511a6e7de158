// Shop console commands and state dump: each goes through the screens' own operations.
#include "game/ui/shop/shop_console.h"

#include "engine/app/application.h"
#include "engine/core/console.h"
#include "engine/core/game_object.h"
#include "engine/prefs/pref_store.h"
#include "game/core/state/game_clock.h"
#include "game/core/tables/item_store.h"
#include "game/inventory/new_inv_store.h"
#include "game/platform/bridge/platform.h"
#include "game/platform/quill_pref.h"
#include "game/ui/shop/about_ui.h"
#include "game/ui/shop/daily_item.h"
#include "game/ui/shop/shop_opener.h"
#include "game/ui/shop/ui_daily_bonus.h"
#include "game/ui/shop/ui_special.h"
#include "game/ui/shop/ui_special_offer.h"
#include "game/ui/shop/ui_store.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {
using eng::ConsoleResult;

// Puts the shop side's screens under console control and into the state dump. The screen commands
// find or open their screen, mostly through ShopOpener, then call the screen's own button handlers
// and answer with Ok or Fail. OpenShop is the shared test for a live store, used by ShopCommand
// and Dump, and Rows words the current tab for the shop command. Dump opens nothing and writes
// null for a screen that isn't up.
UIStore* OpenShop() {
    UIStore* s = UIStore::inininin.get();
    return s && !s->gameObject().destroyed() ? s : nullptr;
}

// Tab 0 and the offer tab have no item rows to list, so both return early with a line of their
// own; the other tabs print one line per entry of shopList().
std::string Rows(const UIStore& s) {
    std::string out = "tab " + std::to_string(s.btnIndex());
    if (s.btnIndex() == 0) return out + " (coins): free pack " + UIStore::FreePackText(s.timeSpend());
    if (s.btnIndex() == s.OfferTab()) return out + " (special offer)";
    const auto& rows = s.shopList();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Shop& r = rows[i];
        // The id is checked before the lookup, so a row whose item is not in the table still
        // prints, with "?" for its name.
        const std::string name = ItemStore::HasItem(r.iid) ? ItemStore::GetItem(r.iid).name : "?";
        // The leading index is the row's place in the list. A row at index 0 with id 12, num 3,
        // price 50 and type 1 reads "0: 12 NAME x3 for 50 (highlighted)".
        out += "\n" + std::to_string(i) + ": " + std::to_string(r.iid) + " " + name + " x" + std::to_string(r.num) + " for " +
               std::to_string(r.price) + (r.type == 1 ? " (highlighted)" : "");
    }
    return out;
}

// Opening comes first because it is the one action that needs no open shop; everything after it
// works on the store OpenShop finds. A bare "shop" only prints the rows.
ConsoleResult ShopCommand(const eng::ConsoleArgs& a) {
    const std::string what = a.size() > 0 ? a.Str(0) : "";
    if (what == "open" || what == "hud") {
        UIStore* s = ShopOpener::OpenStore(what == "hud");
        return s ? ConsoleResult::Ok("shop open") : ConsoleResult::Fail("no shop template");
    }
    UIStore* s = OpenShop();
    if (!s) return ConsoleResult::Fail("no shop is open (shop open)");
    if (what.empty()) return ConsoleResult::Ok(Rows(*s));
    // Handled before the argument count is checked, as back takes no number. It returns at once,
    // so the rows of a closing store are not read.
    if (what == "back") {
        s->OnBtnBackClick();
        return ConsoleResult::Ok("shop closed");
    }
    // What is left needs a number, so a single unknown word ends up here with the usage text as
    // well.
    if (a.size() < 2) return ConsoleResult::Fail("usage: shop [open|hud|back|tab N|slot N|pack N]");
    int n = 0;
    try {
        // std::stoi throws both for text that doesn't start with a number and for one too large
        // for an int; the catch answers both alike.
        n = std::stoi(a.Str(1));
    } catch (...) {
        return ConsoleResult::Fail("N must be a number");
    }
    if (what == "tab") s->OnBtnClick(n);
    else if (what == "slot") s->OnStoreGridClick(n);
    else if (what == "pack") s->OnGridClick(n);
    else return ConsoleResult::Fail("usage: shop [open|hud|back|tab N|slot N|pack N]");
    // The rows are read after the tap, so the answer shows the tab and the coins as the action
    // left them.
    return ConsoleResult::Ok(Rows(*s) + "\ncoins " + std::to_string(QuillPref::GetUserCoins()));
}

// The wallet, bag and stored preferences are written whether or not a screen is open; the screens'
// own parts follow, each an object or null.
nlohmann::json Dump() {
    nlohmann::json j;
    j["coins"] = QuillPref::GetUserCoins();
    nlohmann::json bag = nlohmann::json::array();
    for (const ItemInfo& i : NewInvStore::GetStoreBag()) bag.push_back({i.iid, i.num});
    // Each bag entry is a two-element array, iid then num, unlike the store rows below, which are
    // objects with named fields.
    j["storeBag"] = bag;
    j["gold500"] = eng::Prefs::GetInt("Gold500", 0);
    j["endTime"] = eng::Prefs::GetString(UIStore::END_TIME_KEY, "");
    // The default of -1 tells a count that was never stored from a stored 0.
    j["bonusCount"] = eng::Prefs::GetInt("BonusCount", -1);
    if (UIStore* s = OpenShop()) {
        nlohmann::json rows = nlohmann::json::array();
        for (const Shop& r : s->shopList()) rows.push_back({{"iid", r.iid}, {"num", r.num}, {"price", r.price}, {"type", r.type}});
        // "special" is null when the store has no special part, otherwise 2 or 1 by isShow02().
        // "offerTab" looks at the last entry of Btns and is false when the list is empty or that
        // entry is null.
        j["store"] = {{"tab", s->btnIndex()},
                      {"timeSpend", s->timeSpend()},
                      {"freePack", UIStore::FreePackText(s->timeSpend())},
                      {"rows", rows},
                      {"special", s->special() ? nlohmann::json(s->special()->isShow02() ? 2 : 1) : nlohmann::json()},
                      {"offerTab", s->Btns.empty() || !s->Btns.back() ? false : s->Btns.back()->activeSelf()}};
    } else {
        j["store"] = nullptr;
    }
    if (UIDailyBonus* d = ShopOpener::DailyBonus()) {
        nlohmann::json ticked = nlohmann::json::array();
        // Stays -1 when no cell is both today's and still uncollected, so it returns to -1 once
        // today's cell is ticked.
        int current = -1;
        for (std::size_t i = 0; i < d->items.size(); ++i) {
            // A cell's reference may be empty; such a cell is left out, but the indices of the
            // others keep their places.
            const DailyItem* c = d->items[i].get();
            if (c && c->ticked()) ticked.push_back(static_cast<int>(i));
            if (c && c->current() && !c->ticked()) current = static_cast<int>(i);
        }
        j["daily"] = {{"bonus", d->bonus()},
                      {"ticked", ticked},
                      {"current", current},
                      {"collect", d->btnGet && d->btnGet->activeSelf()},
                      {"dismissing", d->dismissing()}};
    } else {
        j["daily"] = nullptr;
    }
    if (UISpecialOffer* o = ShopOpener::SpecialOfferScreen()) j["offerScreen"] = {{"type", o->specialType()}};
    else j["offerScreen"] = nullptr;
    if (AboutUI* ab = ShopOpener::About()) j["about"] = {{"view", ab->view()}};
    else j["about"] = nullptr;
    return j;
}
} // namespace

// Adds the commands and the dump section. The handlers capture nothing and look their screen up on
// each call, so they can be registered before any screen exists.
void ShopConsole::Register() {
    eng::Console::Register("coins", "coins N", "adds N coins to the wallet (negative spends), as a reward would", "i",
                           [](const eng::ConsoleArgs& a) {
                               QuillPref::AddCoins(a.Int(0));
                               // Reads the wallet back rather than echoing N, so the answer is the
                               // balance after the change.
                               return ConsoleResult::Ok("coins " + std::to_string(QuillPref::GetUserCoins()));
                           });
    eng::Console::Register("shop", "shop [open|hud|back|tab N|slot N|pack N]",
                           "prints the open shop tab's rows; opens the shop (hud: as the HUD's store button), taps a tab, an item slot or a coin pack, or closes it",
                           "?ss", ShopCommand);
    eng::Console::Register("daily", "daily [open|get|close]", "the daily bonus: opens it, collects today's reward or closes it",
                           "?s", [](const eng::ConsoleArgs& a) {
                               // With no word the command opens the screen; "special" below does
                               // the same.
                               const std::string what = a.size() > 0 ? a.Str(0) : "open";
                               if (what == "open") {
                                   // The callback handed over opens the special offer, which links
                                   // the two screens as the daily bonus decides.
                                   UIDailyBonus* d = ShopOpener::OpenDailyBonus([] { ShopOpener::OpenSpecialOffer(); });
                                   return d ? ConsoleResult::Ok("daily bonus open") : ConsoleResult::Fail("no daily-bonus template");
                               }
                               // get and close act only on a screen that is already up; they never
                               // open one themselves.
                               UIDailyBonus* d = ShopOpener::DailyBonus();
                               if (!d) return ConsoleResult::Fail("the daily bonus is not open (daily open)");
                               if (what == "get") d->OnBtnGetClick();
                               else if (what == "close") d->OnBgClick();
                               else return ConsoleResult::Fail("say open, get or close");
                               // Read after the action, so a successful get is already counted.
                               return ConsoleResult::Ok("collected count " + std::to_string(Platform::GetBonusAlreadyGot()));
                           });
    eng::Console::Register("special", "special [open|buy|back]", "the special-offer screen: opens it, buys its offer or closes it",
                           "?s", [](const eng::ConsoleArgs& a) {
                               const std::string what = a.size() > 0 ? a.Str(0) : "open";
                               // Opening can fail for want of a running offer, which is why the
                               // message differs from the other screens' missing template.
                               if (what == "open")
                                   return ShopOpener::OpenSpecialOffer() ? ConsoleResult::Ok("special offer open")
                                                                         : ConsoleResult::Fail("no special offer runs now");
                               UISpecialOffer* o = ShopOpener::SpecialOfferScreen();
                               if (!o) return ConsoleResult::Fail("the special-offer screen is not open");
                               if (what == "buy") o->OnBtnBuyClick();
                               else if (what == "back") o->OnBtnGobackClick();
                               else return ConsoleResult::Fail("say open, buy or back");
                               return ConsoleResult::Ok();
                           });
    eng::Console::Register("about", "about [agreement|privacy|close]", "the about screen and its views", "?s",
                           [](const eng::ConsoleArgs& a) {
                               // Opened before the word is looked at, so the views can be reached
                               // in one command and no "not open" answer is needed.
                               AboutUI* ab = ShopOpener::OpenAbout();
                               if (!ab) return ConsoleResult::Fail("no about template");
                               const std::string what = a.size() > 0 ? a.Str(0) : "";
                               if (what == "agreement") ab->OnBtnAgreementClick();
                               else if (what == "privacy") ab->OnBtnPrivacyClick();
                               else if (what == "close") ab->OnBtnCloseClick();
                               else if (!what.empty()) return ConsoleResult::Fail("say agreement, privacy or close");
                               return ConsoleResult::Ok();
                           });
    eng::Console::Register("localtime", "localtime SECONDS", "moves the local clock the game reads that far ahead for this run (negative: back)",
                           "i", [](const eng::ConsoleArgs& a) {
                               GameClock::Shift(a.Int(0));
                               // Answers with the clock as read after the shift, so the new time
                               // can be checked at once.
                               return ConsoleResult::Ok(GameClock::DateTimeText(GameClock::LocalSecondsFull()));
                           });
    eng::Application::AddDumpSection("shop", Dump);
}
