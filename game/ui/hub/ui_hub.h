// What the game flow asks of the raft scene's UI hub: open its screens and show values on
// the HUD. The full hub (UIManager) implements this; until it exists, the screen log
// (ScreenLog) stands in.
#pragma once

#include <string>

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

    // Shown once when play is entered after a death restart.
    // English: "Because of the death, you lost some things."
    static constexpr const char* DEATH_HINT = "因为死亡，你失去了一些东西。";

    // The hub in charge: the installed one, else the screen log.
    static UIHub& Current();
    static void Install(UIHub* hub); // not owned; nullptr goes back to the screen log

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
    virtual void ShowXP(const std::string& text) = 0;
    virtual void RefreshLevel() = 0;
    virtual void ShowGold(int coins) = 0;
    virtual void SetClock(int presentTime) = 0;
    virtual void ShowSpearGuide() = 0;
    virtual void ShowWaterGuide() = 0;
    virtual void ReuseTool(int iid) = 0;
    virtual void ToCollect() = 0;
    virtual void OpenSpecialOffer() = 0;
    // A one-line message for the player (the death hint, the save store's notices).
    virtual void ShowHint(const std::string& text) = 0;
    // The drowning bar: ratio = seconds in the sea / 10 (0 = full bar; the bar shows
    // 1 - ratio); RemovePB takes it away when the castaway is out of the water.
    virtual void Drowning(float ratio) = 0;
    virtual void RemovePB() = 0;

    // The operations below reach the bag and the screens from the production queues, the
    // crop plots and the creatures. The stand-in hub applies their game rules (items into
    // the bag) and records which screen would open; the full hub implements each.

    // Items arriving (kills, reaping): into the bag; a full bag says so.
    virtual void AddItem(int /*iid*/, int /*num*/) {}
    // The production screen on a structure's queue.
    virtual void ShowCom(ComposeQueue* /*queue*/) {}
    // The crop screen beside the bag on a plot of structure code `sid`.
    virtual void OpenPlantation(int /*sid*/, Plantation* /*plot*/) {}
    virtual void RefreshPlantation() {}
    // Produce reaped from a plot into the bag; a full bag loses it with "库存满了！".
    virtual void Reap(int /*iid*/, int /*num*/) {}
    // Creatures: the top warning and the side arrows.
    virtual void ShowWarning(const std::string& /*text*/) {}
    virtual void HideWarning() {}
    virtual void ShowMonster(bool /*isLeft*/) {}
    virtual void HideMonster() {}
    // A health bar over a creature's `point`; none from the stand-in. The hub owns it.
    virtual LifeBarView* CreateLifeBar(eng::GameObject* /*point*/) { return nullptr; }
};
