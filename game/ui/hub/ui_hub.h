// What the game flow asks of the raft scene's UI hub: open its screens and show values on
// the HUD. The full hub (UIManager) implements this; until it exists, the screen log
// (ScreenLog) stands in.
#pragma once

#include <string>

class ChestSlots;
namespace eng {
class GameObject;
}

// A creature's floating health bar, as the creature sees it: it reports health changes
// and its death; the bar itself belongs to the HUD.
class LifeBarView {
public:
    virtual ~LifeBarView() = default;
    virtual void OnHPChange(float hp, float maxHP) = 0;
    virtual void OnDeath() = 0;
};

class UIHub {
public:
    virtual ~UIHub() = default;

    // Text-table id of the hint shown once when play is entered after a death restart
    // ("you lost some things").
    static constexpr const char* DEATH_HINT = "hint.death";

    // The hub in charge: the installed one, else the screen log.
    static UIHub& Current();
    static void Install(UIHub* hub); // not owned; nullptr goes back to the screen log
    static bool IsInstalled();       // a hub other than the screen log is in charge

    // Builds the HUD when play is entered; after a death restart it also shows the death
    // hint, once.
    virtual void Init() = 0;
    virtual void StartGuide() = 0;      // the first-play guide's move lesson
    virtual void ShowStartScreen() = 0; // start screen (continue / new game)
    virtual void ShowDailyBonus() = 0;  // daily bonus, start screen under it
    virtual void ShowFakeLoading() = 0; // the loading overlay before a GoHome
    virtual void ShowDayNight(bool night) = 0;
    virtual void ShowExit() = 0;        // exit dialog from the back key
    virtual void OnDeath() = 0;         // the death screen (the flow has stopped game time)
    virtual void CloseScreen(const std::string& name) = 0;

    // HUD values.
    virtual bool HudVisible() const = 0;
    virtual void ShowVitals(float vp, float tp, float hp) = 0;
    virtual void ShowInjure(float hp) = 0;
    // Experience just earned: a "+ N" line while the HUD is up, and the level widget.
    virtual void AddEXP(float exp) = 0;
    virtual void ShowGold(int coins) = 0;
    virtual void SetClock(int presentTime) = 0;
    virtual void ShowSpearGuide() = 0;
    virtual void ShowWaterGuide() = 0;
    virtual void ReuseTool(int iid) = 0;
    virtual void ToCollect() = 0;
    virtual void OpenSpecialOffer() = 0;
    // A one-line message for the player by its text-table id (the death hint, the save
    // store's notices); a string that is no id is shown as it is.
    virtual void ShowHint(const std::string& id) = 0;
    // The drowning bar: ratio = seconds in the sea / 10 (0 = full bar; the bar shows
    // 1 - ratio); RemovePB takes it away when the castaway is out of the water.
    virtual void Drowning(float ratio) = 0;
    virtual void RemovePB() = 0;

    // The operations below reach the HUD, the bag and the screens from the hook, the
    // tools, the creatures and build mode. The stand-in hub does nothing with them
    // (queries answer false); the full hub implements each.

    // Items arriving (hook, fishing, kills, pick-ups): crates open, the rest goes to the bag
    // with a banner; a full bag says so.
    virtual void AddItem(int /*iid*/, int /*num*/) {}
    // The main and secondary action buttons' modes.
    virtual void SetPgsFillAmount(float /*amount*/) {}
    virtual void ToIdle() {}
    virtual void ToPull() {}
    virtual void ToFish() {}
    virtual void ToClose() {}
    virtual void ToUseTool(int /*iid*/) {}
    virtual void ToOpen() {}
    virtual void UnOpen() {}
    virtual void ToFree() {}
    virtual void ToPickup() {}
    virtual void UnPickup() {}
    virtual void ShowHolo(bool /*active*/) {}
    virtual bool CanChange() const { return false; }
    virtual bool CanOpen() const { return false; }
    // One use of the tool in hand; true when it broke (the bare hook is back in hand).
    virtual bool UseTool() { return false; }
    // Fills every empty cup of the bag with sea water.
    virtual void FetchWater() {}
    // Creatures: the top warning (a text-table id) and the side arrows.
    virtual void ShowWarning(const std::string& /*id*/) {}
    virtual void HideWarning() {}
    virtual void ShowMonster(bool /*isLeft*/) {}
    virtual void HideMonster() {}
    // A health bar over a creature's `point`; none from the stand-in. The hub owns it.
    virtual LifeBarView* CreateLifeBar(eng::GameObject* /*point*/) { return nullptr; }
    // Build mode: the build camera reports its move done; the build screen's back.
    virtual void EnterBuild(int /*layer*/) {}
    virtual void ExitBuild() {}
    // Structures in use: the chest screen over the bag.
    virtual void OpenChest(ChestSlots* /*chest*/) {}
    virtual void HideInventory() {}
};
