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
    // Whether an open screen wants the pointer (any but the day banner and message bubbles).
    static bool Blocking();
    // Escape: the top screen's back, else pause while playing. True when used.
    static bool Back();

    static void OpenSettings();
    // A screen that belongs to a later part of the hub (the shop's offer).
    static void Hub(const std::string& name);
    static void ShowMsg(const std::string& textId);

    static nlohmann::json Describe();
};
