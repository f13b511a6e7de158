// What the game flow asks of the raft scene's UI hub: open its screens and show values on
// the HUD, drive the action buttons, take arriving items into the bag and wear the tool in
// hand. The raft scene's hub (UIManager) implements this; outside that scene (and in tests
// that build no screens) the screen log (ScreenLog) answers, applying the hub's own rules
// (ItemIntake for items arriving, the tool in hand) so that the console and tests play the
// game as the screens do.
#pragma once

#include "game/ui/hub/action_buttons.h"

#include <functional>
#include <string>

class ChestSlots;
class ComposeQueue;
class Plantation;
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

    // Text-table ids of hints: the one shown once when play is entered after a death
    // restart ("you lost some things"), and the pickaxe taken in hand on the raft.
    static constexpr const char* DEATH_HINT = "hint.death";
    static constexpr const char* NOT_ON_RAFT = "hint.not_on_raft";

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
    // The pause screen (the pad's start button, the window losing its focus): game time
    // stops until the player resumes; ClosePause resumes. A hub without one does nothing.
    virtual void ShowPause() {}
    virtual void ClosePause() {}
    virtual bool IsPaused() const { return false; }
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
    virtual void ReuseTool(int iid) = 0; // the tool from the quick bar back in hand, else the hook
    virtual void ToCollect() = 0;
    // A special box caught: a coin effect, and 2 coins a second later.
    virtual void OpenSpecialOffer() = 0;
    // A one-line message for the player by its text-table id (the death hint, the save
    // store's notices); a string that is no id is shown as it is.
    virtual void ShowHint(const std::string& id) = 0;
    // The drowning bar: ratio = seconds in the sea / 10 (0 = full bar; the bar shows
    // 1 - ratio); RemovePB takes it away when the castaway is out of the water.
    virtual void Drowning(float ratio) = 0;
    virtual void RemovePB() = 0;

    // Build mode. StartBuild (the HUD's build button) hides the HUD and starts the build
    // camera's move-in; build mode calls EnterBuild when the camera has arrived and game
    // time is stopped, and the hub opens the build screen on that layer; ExitBuild (the
    // screen's back button) ends build mode, which starts time again. Build asks for a
    // structure kind by its code: the hub checks the price and starts placing it, or
    // tells the player what is missing.
    virtual void StartBuild() = 0;
    virtual void EnterBuild(int layer) = 0;
    virtual void ExitBuild() = 0;
    virtual void Build(int sid) = 0;
    virtual bool IsBuilding() const = 0;
    // Forwarded to the build screen while it is open.
    virtual void SetLayer(int layer) = 0;
    virtual void InitBuild() = 0;
    virtual void LoadRes(int sid) = 0;
    virtual void SetBtnsBuildActive(bool active) = 0;
    // Pays the recipe of item iid, bag first, then chests; false when it cannot be paid.
    virtual bool ConsumeMtrl(int iid) = 0;
    virtual void ShowBtnBuild() = 0;  // the HUD's build button appears
    virtual void ShowBuildHand() = 0; // the guide's hint at the bag
    virtual void ShowCupHint() = 0;   // the guide's hint after the first purifier
    virtual void OnBtnBagClick() = 0; // the bag opened or closed over the build screen

    // Using structures. ToOpen and UnOpen turn the main button to "use" and back; CanOpen
    // (below) says whether its mode allows using (a held hook or tool does, a throw does not).
    virtual void ToOpen() = 0;
    virtual void UnOpen() = 0;
    virtual void ShowComGuide() = 0;  // the guide's hand at the use button (water purifier)
    // The last water lesson is over: its hands go (the use button's, the production screen's).
    virtual void DestroyComGuide() {}
    virtual void ExitCom() = 0;       // closes the production screen
    virtual void HideInventory() = 0; // closes the bag and chest screens
    virtual void ToUIUpgrade() = 0;   // the raft-upgrade screen
    virtual void GotoSail() = 0;      // the sea chart
    virtual void ExitPanel() = 0;     // a screen that replaced the HUD closed

    // Hook, rod and tools: the throw-power bar (0 or less hides it), the action buttons'
    // modes and the crosshair.
    virtual void SetPgsFillAmount(float amount) = 0;
    virtual void ToIdle() = 0;
    virtual void ToPull() = 0;           // main button reels in, second button cancels
    virtual void ToFree() = 0;           // second button hidden
    virtual void ToClose() = 0;          // main button lands the fish
    virtual void ToFish() = 0;           // ToUseTool(3004)
    virtual void ToUseTool(int iid) = 0; // the hook, the rod or another tool on the main button
    virtual void ToPickup() = 0;         // second button picks up by hand
    virtual void UnPickup() = 0;
    virtual void ShowHolo(bool active) = 0;
    virtual bool CanOpen() const = 0; // the main button lets a tool be taken or a structure used
    virtual bool CanChange() const = 0;
    // One use of the tool in hand; true when it broke and the hook is back in hand.
    virtual bool UseTool() = 0;
    // Every empty cup in the bag becomes sea water.
    virtual void FetchWater() = 0;

    // Items arriving (crates opened, the bag, the full-bag hint), their banner, and the
    // overlay shown when the first crate gives the starter pack.
    virtual void AddItem(int iid, int num) = 0;
    virtual void ShowItemBanner(int iid, int num) = 0;
    virtual void ShowStateHint() = 0;
    // A bag item clicked (a tool in the quick bar is taken in hand), and the quick bar
    // refreshed after the bag changed.
    virtual void OnItemClick(int index, int iid, bool isBagItem) = 0;
    virtual void RefreshInv() = 0;
    // The action buttons driven by the mouse, the keyboard and the on-screen buttons.
    virtual ActionButtons* Buttons() { return nullptr; }

    // Creatures: the top warning (a text-table id) and the side arrows; the screen log
    // does nothing with them.
    virtual void ShowWarning(const std::string& /*id*/) {}
    virtual void HideWarning() {}
    virtual void ShowMonster(bool /*isLeft*/) {}
    virtual void HideMonster() {}
    // The on-screen cue of an attacking creature, for players who cannot hear it: what
    // comes (a text-table id) and where it is, in eighths of a turn clockwise from the
    // castaway's view (0 ahead, 2 right, 4 behind, 6 left). PulseCreatureCue flashes it as
    // the creature's sound plays; HideCreatureCue takes it away when no creature attacks.
    virtual void ShowCreatureCue(const std::string& /*id*/, int /*eighth*/) {}
    virtual void PulseCreatureCue() {}
    virtual void HideCreatureCue() {}
    // A health bar over a creature's `point`; none from the screen log. The hub owns it.
    virtual LifeBarView* CreateLifeBar(eng::GameObject* /*point*/) { return nullptr; }
    // The production screen on a structure's queue; the crop screen beside the bag on a
    // plot of structure code `sid`; produce reaped from a plot into the bag (a full bag
    // loses it with the bag-full hint).
    virtual void ShowCom(ComposeQueue* /*queue*/) {}
    virtual void OpenPlantation(int /*sid*/, Plantation* /*plot*/) {}
    virtual void RefreshPlantation() {}
    virtual void Reap(int /*iid*/, int /*num*/) {}
    // Structures in use: the chest screen over the bag (the screen log records "chest").
    virtual void OpenChest(ChestSlots* /*chest*/) {}

    // What a hub asks of the raft controller and the survivor's state, which sit above
    // it: the controller fills these while its scene runs and empties them when it goes.
    // An empty one does nothing (or answers false).
    struct Controller {
        std::function<void(int iid)> TakeTool; // the player took a tool from the bag: remember it, hold it
        std::function<void(int iid)> UseTool;  // put a tool in hand
        std::function<void()> RefreshWater;    // the filled cup follows the bag
        std::function<void()> ShowSpawner;     // the drifting debris back in view
        std::function<bool()> FirstPlay;       // the first-play opening is running
        std::function<void()> ShowWaterArrow;  // the guide's arrow to the sea (the cup taken in hand)
        const void* owner = nullptr;           // who filled them
    };
    static Controller& GetController();

    // The sailing screens sit above the hubs: the sea chart and the raft-building screen
    // are opened through these (filled at start-up; empty, nothing opens). The chart calls
    // `onClosed` when it closes without a voyage (a voyage ends in another scene); the
    // answer says whether a chart is open.
    static inline std::function<bool(std::function<void()> onClosed)> OpenSeaChart;
    static inline std::function<void()> OpenSail;
};
