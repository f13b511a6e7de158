// The raft scene's small screens, opened through the hub's screen hooks: start, pause,
// settings, death, exit, rating, the new-day banner, the fake loading screen, dialogs and
// message bubbles. Keeps the open ones by name for the hub's close, the back key and the
// state dump ("screens").
#pragma once

#include <nlohmann/json.hpp>

#include <string>

class UIScreen;

class Screens {
public:
    // Fills the hub's hooks and registers the dump section (once per run).
    static void Install();

    static UIScreen* Find(const std::string& name);
    static void Track(UIScreen* s);
    // The newest open screen, or none.
    static UIScreen* Top();
    // Whether a menu is up whose keys mean nothing else: the start screen, a covering
    // screen, the shop side's screens or the key bindings (the keyboard walks its buttons).
    static bool MenuUp();
    // Whether the shop, the daily bonus, the special offer or the about screen is open.
    static bool ShopSideUp();
    // Whether an open screen wants the pointer (any but the day banner and message bubbles,
    // and the shop side's screens and the key bindings).
    static bool Blocking();
    // Escape: the top screen's back, else pause while playing. True when used.
    static bool Back();

    static void OpenSettings();
    // A screen of the shop side, through the hub so it lists it while open:
    // "special-offer", "daily-bonus" or "about".
    static void Hub(const std::string& name);
    static void ShowMsg(const std::string& textId);

    static nlohmann::json Describe();
};
