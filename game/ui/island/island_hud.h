// What the island controller asks of the island's screens (the HUD the "UI" scene holds):
// items arriving, experience, health, the tool in hand wearing, the main and pick-up
// buttons, the beasts' life bars, the boat arrows, the new-day banner, death, the drowning
// bar and the vitals after each tick; and, the other way, what the HUD asks of the island
// controller (`Controller`, filled by the controller while it lives). The island hub
// (UIModel) implements it. Without one (a scene built alone, in a test) the base keeps
// the rules that must not lose anything: items still reach the bag, experience and
// health still reach the survivor.
#pragma once

#include "engine/core/event.h"

#include <functional>
#include <string>

namespace eng {
class GameObject;
}

class IslandHud {
public:
    virtual ~IslandHud() = default;

    // A beast as its life bar sees it: where the bar floats, and its health and death.
    struct Beast {
        eng::GameObject* lifeBarPoint = nullptr;
        eng::Event<int, int>* onHPChange = nullptr; // hp, max hp
        eng::Event<>* onDeath = nullptr;
    };

    // What the island HUD asks of the island controller; empty outside an island.
    struct Controller {
        std::function<bool()> useTool;          // the main button: the held tool's stroke
        std::function<void()> pickup;           // the hand button
        std::function<void(int)> takeTool;      // the model of tool iid into the hand (0 bare)
        std::function<void(int)> addSurvival;   // eating or drinking item iid
        std::function<void(bool)> drown;        // the castaway drowns (or no longer)
        std::function<int()> toolId;            // the tool in hand, 0 bare
        std::function<eng::GameObject*()> camera; // the castaway's eye, for the life bars
    };
    static Controller& GetController();

    // The HUD in charge: the installed one, else the base's rules alone.
    static IslandHud& Current();
    static void Install(IslandHud* hud); // not owned; nullptr goes back to the base

    virtual void AddItem(int iid, int num);
    virtual void AddXP(float xp);
    virtual void AddHP(float hp);
    // One use of the tool in hand; true when it broke (the hand is then bare).
    virtual bool UseTool() { return false; }
    // The first quick-bar slot holding `iid` goes into the hand; false when there is none.
    virtual bool ReuseTool(int /*iid*/) { return false; }
    virtual void UpdateHolo(bool /*on*/) {}
    virtual void ShowBtnPickup() {}
    virtual void HideBtnPickup() {}
    virtual void ToOpen() {} // the main button opens the sea chart (at the boat)
    virtual void UpOpen() {} // back to the tool
    virtual void ShowMonster(bool /*isLeft*/) {}
    virtual void HideMonster() {}
    virtual void InitMonster(const Beast& /*beast*/) {}
    virtual void ShowDay() {}
    // A message by its text-table id (a string that is no id shows as it is).
    virtual void ShowHint(const std::string& id);
    virtual void OnDeath() {}
    virtual void GotoSail() {}
    // Seconds under water (0 = out): the bar shows 1 - seconds / 10; past 10 the
    // controller is told the castaway drowns.
    virtual void OnDrowning(float seconds);
    // The controller's tick (and eating or drinking): the vitals and the clock are redrawn.
    virtual void OnTick() {}
};
