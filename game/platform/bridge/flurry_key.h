// Analytics event names, and the logger that sends each (title, event) at most once per
// installation: the preference title + "_" + event marks it sent and is never cleared,
// not even by a new game.
#pragma once

#include <string>

// Holds the titles and event names of the analytics and joins them into the keys that mark an
// event as sent. A caller passes a title such as GUIDE with one of its events to FlurryLogEvent,
// which builds the key through Key(). These strings end up in stored preferences, so changing one
// makes an installation send that event again under the new key.
class FlurryKey {
public:
    static constexpr const char* GUIDE = "guide";
    static constexpr const char* GUIDE_START = "start";
    static constexpr const char* GUIDE_MOVE = "move";
    // The spelling is part of the stored key "guide_scence", so correcting it would count as a new
    // event.
    static constexpr const char* GUIDE_SCENCE = "scence";
    static constexpr const char* GUIDE_HOOK_BEGIN = "hook_begin";
    static constexpr const char* GUIDE_HOOK_END = "hook_end";
    static constexpr const char* GUIDE_ROPE = "rope";
    static constexpr const char* GUIDE_ROPE_02 = "rope2";
    static constexpr const char* GUIDE_TISHI = "tishi1";
    static constexpr const char* GUIDE_TISHI_02 = "tishi2";
    static constexpr const char* GUIDE_CUP = "cup";
    // The same text as the title WATER, without a clash: this one gives "guide_water", the title
    // gives keys such as "water_cup".
    static constexpr const char* GUIDE_WATER = "water";

    static constexpr const char* BUILD = "build";
    static constexpr const char* BUILD_ENTER = "01";
    static constexpr const char* BUILD_BASE = "02";
    // The number in the name is not the number sent: BUILD_BASE1 goes out as "build_03".
    static constexpr const char* BUILD_BASE1 = "03";
    static constexpr const char* BUILD_BASE2 = "04";
    static constexpr const char* BUILD_BASE3 = "05";
    static constexpr const char* BUILD_BAG = "06";
    static constexpr const char* BUILD_WATER = "07";
    static constexpr const char* BUILD_BUILD = "08";
    static constexpr const char* BUILD_SETTLE = "09";
    static constexpr const char* BUILD_BACK = "10";

    static constexpr const char* WATER = "water";
    static constexpr const char* WATER_CUP = "cup";
    static constexpr const char* WATER_TAP = "tap";
    static constexpr const char* WATER_GO = "go";
    static constexpr const char* WATER_GET = "get";
    static constexpr const char* WATER_OPEN = "open";
    static constexpr const char* WATER_MAKE = "make";

    static constexpr const char* CRAFT = "craft";
    static constexpr const char* CRAFT_SPEAR = "spear";
    static constexpr const char* CRAFT_FISHROD = "fishrod";
    static constexpr const char* CRAFT_NAIL = "nail";
    static constexpr const char* CRAFT_COOKING = "cooking";
    static constexpr const char* CRAFT_BANDAGE = "bandage";
    static constexpr const char* CRAFT_CHEST = "chest";
    static constexpr const char* CRAFT_ITEMNET = "itemnet";
    static constexpr const char* CRAFT_SHIPWAY = "shipway";
    static constexpr const char* CRAFT_FURNACE = "furnace";
    static constexpr const char* CRAFT_HAMMER = "hammer";
    static constexpr const char* CRAFT_AXE = "axe";
    static constexpr const char* CRAFT_PICKAXE = "pickaxe";
    static constexpr const char* CRAFT_CROPPLOT = "cropplot";
    static constexpr const char* CRAFT_TREECROP = "treecrop";
    static constexpr const char* CRAFT_WINEBARREL = "winebarrel";
    static constexpr const char* CRAFT_DISTILLER = "distiller";
    static constexpr const char* CRAFT_COOKPOT = "cookpot";
    static constexpr const char* CRAFT_FIRSTAID = "firstaid";

    static constexpr const char* MISSION = "mission";
    // Shares "01" with BUILD_ENTER; the title keeps them apart as "mission_01" and "build_01".
    static constexpr const char* MISSION_SHARK = "01";
    static constexpr const char* MISSION_DEFEAT = "02";
    static constexpr const char* MISSION_ISLAND = "03";
    static constexpr const char* MISSION_NIGHT = "04";

    static constexpr const char* PLAY = "play"; // with numbered values ("play_02")

    // Sends ("Total", title, title + "_" + event) to the platform once per installation.
    // True when it was sent now, false when it had been sent before.
    static bool FlurryLogEvent(const std::string& title, const std::string& event);
    // The underscore is a plain joint, so title "a_b" with event "c" would give the same key as
    // "a" with "b_c". The titles above contain no underscore, which keeps their keys distinct even
    // for events such as "hook_begin".
    static std::string Key(const std::string& title, const std::string& event) { return title + "_" + event; }
};
