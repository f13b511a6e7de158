// The raft HUD: vital bars with refill buttons and warnings, day counter and clock, coins,
// the condition face, the throw-power bar, the main and secondary action buttons, the
// crafting, build, pause and store buttons, creature arrows, floating numbers, the guide's
// task counter, hands and texts, the health bars over creatures, the key legend and, beside
// the buttons a player uses often, the key (or the pad's button) of the device used last;
// the action buttons step aside while the player plays with the captured mouse. The hub drives it;
// its action buttons go through ActionControls to the raft controller. Laid out for 800 x 480 UI
// units with anchors, so it keeps to its corners on any window.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"
#include "engine/input/pad.h"
#include "engine/ui/text_layout.h"
#include "game/core/controls/control_action.h"
#include "game/ui/hud/hud_warnings.h"

#include <glm/glm.hpp>

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace eng {
class GameObject;
class UILabel;
class UISprite;
class World;
} // namespace eng

class ActionButtons;
class BtnMain;
class BtnVice;
class UIKeyLegend;
class UILifeBar;
class UITask;

class UIMain : public eng::Component {
public:
    // Condition faces.
    static constexpr const char* HAPPY = "JM_xi";
    static constexpr const char* UNHAPPY = "JM_ai";
    static constexpr const char* PAIN = "JM_nu";

    // Depth of the HUD's words: above its pictures (0-4), so they batch together.
    static constexpr int kTextDepth = 5;

    // The present HUD (set when it is created, cleared when it goes).
    static inline UIMain* main = nullptr;

    // Builds the HUD under `parent` (the hub's object).
    static UIMain* Build(eng::World& w, eng::GameObject* parent);

    // Vital bars and labels.
    eng::UISprite *SpriteVP = nullptr, *SpriteTP = nullptr, *SpriteHP = nullptr;
    eng::UILabel *LabelVP = nullptr, *LabelTP = nullptr, *LabelHP = nullptr;
    eng::GameObject *LabelVPBtn = nullptr, *LabelTPBtn = nullptr, *LabelHPBtn = nullptr;
    // Clock, condition, coins, power.
    eng::GameObject* Pointer = nullptr;
    eng::UILabel *LabelTime = nullptr, *LabelDay = nullptr, *LabelFP = nullptr, *LabelGold = nullptr;
    eng::UISprite* State = nullptr;
    eng::UISprite* PbAccForce = nullptr;
    // Buttons and arrows.
    BtnMain* ScriptBtnMain = nullptr;
    BtnVice* ScriptBtnVice = nullptr;
    eng::GameObject *BtnBlue = nullptr, *BtnBuild = nullptr, *BtnPause = nullptr, *BtnStore = nullptr;
    eng::GameObject *Left = nullptr, *Right = nullptr;
    eng::GameObject *Anchor_BL = nullptr, *Anchor_BR = nullptr, *AnchorTask = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Clock and day from the present game time (seconds).
    void SetTime(int time);
    // The clock of game time `time` (seconds into the day cycle, 300 of day then 120 of
    // night): "HH:MM" and the dial hand's angle in degrees.
    static std::string ClockText(int time, bool night, float* handAngle);
    void SetVP(float vp);
    void SetTP(float tp);
    void SetHP(float hp);
    void SetGold(int gold);
    void SetPgsFillAmount(float amount);
    void SetDurable(float durable);
    // Survival values of an item as floating numbers at the HP, TP and VP labels.
    void AddSurvival(int iid);
    void ShowNumMsg(int num, eng::UILabel* label);
    void Injure(float hp);
    void ShowMonster(bool isLeft);
    void HideMonster();

    // The action buttons show the hub's ActionButtons (modes, icons, the power bar); the
    // prompts follow the device and the bindings, the action buttons the touch mode.
    void FollowButtons(const ActionButtons& b);
    // A prompt at `offset` from `button` naming the control of `action` (none on touch);
    // a right-aligned one ends there, a left-aligned one starts there.
    void AddPrompt(eng::GameObject* button, ControlAction::id action, glm::vec2 offset,
                   eng::TextAlign align = eng::TextAlign::right);
    // The prompts' texts by object name of their button ("" where none shows).
    std::vector<std::pair<std::string, std::string>> Prompts() const;
    UIKeyLegend* legend() const { return mLegend; }
    // Whether the main and second buttons are on the screen for touch.
    bool touchButtons() const { return mTouchButtons; }
    // The guide's hand at the main button goes with the "use" offer.
    void HideComGuide();

    UILifeBar* CreateLifeBar(eng::GameObject* point);

    // First-play guide pieces.
    // The words of opening lesson `lesson` (1 move, 2 look, 3 hook) for a player on
    // `device`: the stick, the screen and the throw button on touch; the bound walk keys,
    // the mouse and the main action's binding on a keyboard; the sticks and the trigger on
    // a pad. A text-table id and what fills its "{0}".
    static std::pair<std::string, std::vector<std::string>> LessonText(int lesson, eng::InputDevice device);
    void ShowMoveGuide();
    void ShowBlueGuide();
    void ShowBuildGuide();
    void ShowBtnBuild();
    void ShowSpearGuide();
    void ShowWaterGuide();
    void DestroyWaterGuide();
    void ShowComGuide();
    void DestroyComGuide();
    void ShowHint();
    void ShowCupHint();
    void ShowStateHint();
    void ShowWaterMask(bool isWater);
    void UpdateTask();
    void DestroyTask();

    // Button handlers.
    void OnBtnPauseClick();
    void OnBtnStoreClick();
    void OnBtnBlueClick();
    void OnBtnBuildClick();
    void OnBtnJumpClick();
    void OnHPClick();
    void OnVPClick();
    void OnTPClick();
    void OnHPClickAds();
    void OnVPClickAds();
    void OnTPClickAds();

    // What the HUD shows, as text (state dump and the console).
    const std::string& warningId() const { return mWarnings.warningId(); }
    bool vpRing() const { return mWarnings.ring(HudWarnings::vital::vp); }
    bool tpRing() const { return mWarnings.ring(HudWarnings::vital::tp); }
    bool powerShown() const;
    bool leftShown() const;
    bool rightShown() const;
    std::string face() const;
    bool refillShown(int which) const; // 0 VP, 1 TP, 2 HP
    UITask* task() const;
    int guideStep() const { return mStep; }
    // The guide's pieces on the HUD as a player sees them: the hands shown (by name), the
    // message beside them, the story box's text, the darkening, the overlay's page.
    nlohmann::json GuideJson() const;
    // Guide checks while the game is paused would never run; the guide's scheduled calls go on game time.

private:
    void UpdatePrompts();
    void EndStory();
    void OnStoryTap();
    void GuideBubble(const std::string& id, eng::GameObject* parent, glm::vec2 pos);
    // The opening lesson's bubble for the device used last (again when it changes).
    void LessonBubble(eng::GameObject* parent, glm::vec2 pos);
    void FollowLessonDevice();
    void StopLookWatch();
    void Darken();
    void ClearGuide();

    HudWarnings mWarnings;
    eng::WeakRef<eng::GameObject> mUITask;
    eng::WeakRef<eng::GameObject> mGuideHand, mInfoGuide, mBg, mBtnGuide, mSpearGuide, mWaterGuide, mComGuide, mHint;
    bool mIsBlueGuideShowed = false;
    bool mIsBuildGuideShowed = false;
    bool mIsShow02 = true;
    int mStep = 0;
    int mGuidePhase = 0; // 1 move, 2 rotate, 3 collect
    eng::InputDevice mLessonDevice = eng::InputDevice::keyboardMouse; // the lesson bubble's words
    unsigned mLessonVersion = 0;                                      // and the bindings they name
    // The look lesson also ends on a turn by the captured mouse or the pad (not a drag).
    bool mLooked = false;
    eng::WeakRef<eng::Component> mLookView;
    int mLookToken = 0;
    UIKeyLegend* mLegend = nullptr;
    struct Prompt {
        eng::WeakRef<eng::GameObject> label;
        std::string button;
        ControlAction::id action;
    };
    std::vector<Prompt> mPrompts;
    eng::InputDevice mPromptDevice = eng::InputDevice::keyboardMouse;
    unsigned mPromptVersion = ~0u; // none shown yet
    bool mTouchButtons = true;
    eng::GameObject* mTouchActions = nullptr; // holds the main and second buttons
};
