// The island HUD: vital bars (no refill buttons here), day and clock, coins, the condition
// face and number with the hunger and thirst warnings, one main action button (the tool in
// hand, or the hand that opens the sea chart at the boat) with its highlight and
// durability rings and a separate pick-up button, the jump, pause, store, crafting and bag
// buttons, the side arrows that point at the boat, floating numbers and the beasts' life
// bars; the stick and the view surface drive the castaway. The island hub (UIModel) builds
// and drives it; its buttons go back to the hub. Laid out for 800 x 480 UI units with
// anchors, like the raft HUD whose pieces it shares.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"
#include "game/ui/hud/hud_warnings.h"

#include <string>

namespace eng {
class GameObject;
class UILabel;
class UISprite;
class World;
} // namespace eng

class PlayerMotor;
class UILifeBar;

class UIMainManager : public eng::Component {
public:
    static constexpr const char* HAPPY = "JM_xi";
    static constexpr const char* UNHAPPY = "JM_ai";
    static constexpr const char* PAIN = "JM_nu";
    static constexpr const char* HAND = "TY_shou";

    // Builds the HUD under `parent` (the hub's object); `motor` takes the stick, the view
    // drags and the jump button.
    static UIMainManager* Build(eng::World& w, eng::GameObject* parent, PlayerMotor* motor);

    eng::GameObject *BtnPickup = nullptr, *BtnMain = nullptr, *BtnJump = nullptr, *BtnPause = nullptr,
                    *BtnStore = nullptr, *BtnBlue = nullptr;
    eng::UISprite *CircleBlue = nullptr, *CircleWhite = nullptr, *SpriteBtnMain = nullptr;
    eng::GameObject* Pointer = nullptr;
    eng::UISprite *SpriteVP = nullptr, *SpriteHP = nullptr, *SpriteTP = nullptr, *State = nullptr;
    eng::UILabel *LabelGold = nullptr, *LabelDay = nullptr, *LabelTime = nullptr, *LabelFP = nullptr,
                 *LabelHP = nullptr, *LabelVP = nullptr, *LabelTP = nullptr;
    eng::GameObject *Left = nullptr, *Right = nullptr, *Crosshair = nullptr, *Joystick = nullptr, *View = nullptr;

    void Awake() override;

    void UpdateGold();
    // Vitals, clock, day, warnings and the condition from the survivor state.
    void UpdateHP();
    // Something usable is in reach (the boat): the button shows the hand and opens the chart.
    void ToOpen();
    // Back to the tool (and the pick-up button hidden).
    void UpOpen();
    // The stick, the jump and the main button: on the screen for touch players, aside while
    // the player plays with a captured mouse and the keys.
    void ShowTouchControls(bool on);
    void ShowBtnPickup();
    void HideBtnPickup();
    // The button's icon for tool `iid` (0: the bare hand, no rings).
    void UseTool(int iid);
    void SetDurable(float durable);
    void UpdateHolo(bool active);
    UILifeBar* InitMonster(eng::GameObject* point, eng::GameObject* gameCamera);
    // Survival values of an item as floating numbers at the HP, TP and VP labels.
    void AddSurvival(int iid);
    void ShowNumMsg(int num, eng::UILabel* label);
    void AddHP(float hp);
    void ShowMonster(bool isLeft);
    void HideMonster();

    // Button handlers (they go to the hub).
    void OnBtnPauseClick();
    void OnBtnJumpClick();
    void OnBtnStoreClick();
    void OnBtnBlueClick();
    void OnBtnMainClick();
    void OnBtnPickupClick();

    // What the HUD shows, for the dump.
    bool isOpen() const { return mIsOpen; }
    const std::string& icon() const { return mIcon; }
    const std::string& warningId() const { return mWarnings.warningId(); }
    bool vpRing() const { return mWarnings.ring(HudWarnings::vital::vp); }
    bool tpRing() const { return mWarnings.ring(HudWarnings::vital::tp); }
    bool holo() const;
    bool pickupShown() const;
    std::string face() const;
    std::string arrow() const; // "left", "right" or ""

private:
    bool mTouchShown = true;
    void SetIcon(const std::string& sprite);

    bool mIsOpen = false;
    std::string mPreIcon = HAND;
    std::string mIcon = HAND;
    float mFill = 0.0f;
    HudWarnings mWarnings;
    PlayerMotor* mMotor = nullptr;
};
