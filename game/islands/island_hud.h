// What the island controller asks of the island's screens (the HUD the "UI" scene holds):
// items arriving, experience, health, the tool in hand wearing, the main and pick-up
// buttons, the beasts' life bars, the boat arrows, the new-day banner, death and the
// drowning bar. Until the island HUD screens are in, IslandStandInHud applies the same
// rules to the stores and logs what a screen would show.
#pragma once

#include <string>

class MCtrl;

class IslandHud {
public:
    virtual ~IslandHud() = default;

    // The HUD in charge: the installed one, else the stand-in.
    static IslandHud& Current();
    static void Install(IslandHud* hud); // not owned; nullptr goes back to the stand-in

    virtual void AddItem(int iid, int num) = 0;
    virtual void AddXP(float xp) = 0;
    virtual void AddHP(float hp) = 0;
    // One use of the tool in hand; true when it broke (the hand is then bare).
    virtual bool UseTool() = 0;
    // The first quick-bar slot holding `iid` goes into the hand; false when there is none.
    virtual bool ReuseTool(int iid) = 0;
    virtual void UpdateHolo(bool on) = 0;
    virtual void ShowBtnPickup() = 0;
    virtual void HideBtnPickup() = 0;
    virtual void ToOpen() = 0; // the main button opens the sea chart (at the boat)
    virtual void UpOpen() = 0; // back to the tool
    virtual void ShowMonster(bool isLeft) = 0;
    virtual void HideMonster() = 0;
    virtual void InitMonster(MCtrl& monster) = 0;
    virtual void ShowDay() = 0;
    virtual void ShowHint(const std::string& text) = 0;
    virtual void OnDeath() = 0;
    virtual void GotoSail() = 0;
    // Seconds under water (0 = out): the bar shows 1 - seconds / 10; past 10 the
    // controller is told the castaway drowns.
    virtual void OnDrowning(float seconds) = 0;
};
