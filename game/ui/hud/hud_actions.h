// What the HUD and the hub ask of the raft's game logic beyond the raft controller's own
// operations: the hook and fishing (throw, reel, cast, land), the tool in hand, using the
// structure in front, picking up, build mode's camera and placement. Each is filled by the
// subsystem that owns the action when it is wired in; an empty one does nothing, so a
// button whose action is not there yet stays harmless.
#pragma once

#include <functional>
#include <string>

struct HudActions {
    static inline std::function<void()> pull;                   // reel the hook in (held)
    static inline std::function<void(float)> throwHook;         // seconds held
    static inline std::function<void(float)> fishing;           // cast the rod, seconds held
    static inline std::function<void()> collectFish;            // land the fish
    static inline std::function<void(int)> onToolClick;         // use the tool in hand
    static inline std::function<void()> useStct;                // use the structure in front
    static inline std::function<void()> pickUp;                 // pick up what is in reach
    static inline std::function<void()> initHook;               // recall the hook at once
    static inline std::function<void(const std::string&)> playAnim;
    static inline std::function<void(int)> equip;               // take item iid in hand
    static inline std::function<bool()> isUseCup;               // the cup is in hand
    static inline std::function<void()> refreshCup;             // the held cup's water
    static inline std::function<void()> showWaterArrow;         // the guide's arrow to the sea
    static inline std::function<void()> removeComArrow;         // the guide's arrow to the purifier
    static inline std::function<void()> toBuildView;            // build camera in
    static inline std::function<void()> toNormalView;           // build camera out
    static inline std::function<void(int)> placeStct;           // start placing structure sid
    static inline std::function<void()> cancelPlace;
    static inline std::function<void()> resetSpawnerScale;      // debris visible again

    static void Reset() {
        pull = {}; throwHook = {}; fishing = {}; collectFish = {}; onToolClick = {}; useStct = {}; pickUp = {};
        initHook = {}; playAnim = {}; equip = {}; isUseCup = {}; refreshCup = {}; showWaterArrow = {};
        removeComArrow = {}; toBuildView = {}; toNormalView = {}; placeStct = {}; cancelPlace = {};
        resetSpawnerScale = {};
    }
};
