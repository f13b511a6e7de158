// The island HUD's rules without its screens: items into the bag (the full-bag message
// when they do not fit), experience, health, the tool in hand wearing out, the meat and
// experience a kill gives, the drowning count; what a screen would show is kept as the
// last hint and logged.
#pragma once

#include "game/islands/island_hud.h"

#include <string>
#include <vector>

class IslandStandInHud : public IslandHud {
public:
    static IslandStandInHud& Get();

    // English: "The bag is full!"
    static constexpr const char* BAG_FULL = "库存满了！";

    void AddItem(int iid, int num) override;
    void AddXP(float xp) override;
    void AddHP(float hp) override;
    bool UseTool() override;
    bool ReuseTool(int iid) override;
    void UpdateHolo(bool on) override { mHolo = on; }
    void ShowBtnPickup() override { mPickup = true; }
    void HideBtnPickup() override { mPickup = false; }
    void ToOpen() override { mOpen = true; }
    void UpOpen() override {
        mPickup = false;
        mOpen = false;
    }
    void ShowMonster(bool isLeft) override { mArrow = isLeft ? -1 : 1; }
    void HideMonster() override { mArrow = 0; }
    void InitMonster(MCtrl& monster) override;
    void ShowDay() override { ++mDayBanners; }
    void ShowHint(const std::string& text) override;
    void OnDeath() override;
    void GotoSail() override;
    void OnDrowning(float seconds) override;

    bool holo() const { return mHolo; }
    bool pickupShown() const { return mPickup; }
    bool openShown() const { return mOpen; }
    int arrow() const { return mArrow; }
    int toolIndex() const { return mToolIndex; }
    int toolHP() const { return mToolHP; }
    int kills() const { return mKills; }
    float drownBar() const { return mDrownBar; }
    const std::string& lastHint() const { return mHint; }
    void Reset();

private:
    bool mHolo = false, mPickup = false, mOpen = false;
    int mArrow = 0;
    int mToolIndex = -1, mToolID = 0, mToolHP = 0;
    int mKills = 0;
    int mDayBanners = 0;
    float mDrownBar = 1.0f;
    std::string mHint;
};
