// The build screen over the build view: the list of structure kinds, the materials the
// chosen kind costs against what the bag and chests hold, the settle, remove and turn
// buttons, the layer buttons with the layer's number, the bag and back buttons, the
// removal question, and the first-build guide with its pointing hands. Desktop keys do
// what the buttons do: Enter settles, Delete or Backspace removes, R, Q or E turns,
// Escape or B goes back.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace eng {
class Atlas;
class GameObject;
class UILabel;
class UIScrollView;
} // namespace eng

class UIBuild : public eng::Component {
public:
    // Guide steps: 1 point at the first structure, 2 settle floors, 3 go to the bag, 6 done.
    static constexpr int STEP_PICK = 1;
    static constexpr int STEP_SETTLE = 2;
    static constexpr int STEP_BAG = 3;
    static constexpr int STEP_DONE = 6;
    // The materials panel follows the chosen button within +-PANEL_LIMIT units of the
    // screen's middle; past that its arrow moves instead, at most ARROW_LIMIT.
    static constexpr float PANEL_LIMIT = 144.0f;
    static constexpr float ARROW_LIMIT = 72.0f;
    static constexpr float ARROW_X = 36.0f;
    static constexpr float HAND_BELOW = 48.0f; // the guide's hand under the first button

    // Set by the screen's template.
    std::vector<eng::WeakRef<eng::GameObject>> Btns; // structure buttons, list order
    std::vector<int> Sids;                           // the structure code of each button
    eng::WeakRef<eng::UILabel> LabelLayer;
    eng::WeakRef<eng::GameObject> UIBtnsetBuild; // settle, remove and turn buttons
    eng::WeakRef<eng::GameObject> UIResset;      // the materials panel
    std::vector<eng::WeakRef<eng::GameObject>> ResSprites; // its slots: icon, child label "Count"
    eng::WeakRef<eng::GameObject> Arrow;
    eng::WeakRef<eng::GameObject> SpriteSelected;
    eng::WeakRef<eng::GameObject> UIDialog;
    eng::WeakRef<eng::GameObject> BtnBag;
    eng::WeakRef<eng::GameObject> BtnSettle;
    eng::WeakRef<eng::GameObject> Menu; // everything but the touch surface
    eng::WeakRef<eng::GameObject> camCtrl;
    eng::WeakRef<eng::UIScrollView> ScrollView;
    std::string PfbHand;      // pointing hand template (settle and bag buttons)
    std::string pfbRightHand; // pointing hand template (the first structure button)
    const eng::Atlas* Icons = nullptr; // item icons by the item table's icon names

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Right after the hub made the screen: wiring, and the guide when it is due.
    void Init();
    // Hides the materials panel, the selection frame and the settle buttons.
    void InitUI();
    void SetLayer(int layer);
    void LoadRes(int sid);
    void SetBtnsetBuildActive(bool active);
    // The hub enables the settle button when the chosen kind can be paid for.
    void SetSettleEnabled(bool on);

    // Buttons.
    void OnClick(eng::GameObject* go);
    void OnBtnUpClick();
    void OnBtnDownClick();
    void OnBtnBackClick();
    void OnBtnSettleClick();
    void OnBtnCancelClick();
    void OnBtnRotateClick();
    void OnBtnYesClick();
    void OnBtnNoClick();
    void OnBtnBagClick();
    void OnHideBag();

    // Where the materials panel and its arrow go for a button whose centre is at
    // `buttonY` units below the screen's middle (y down): (panel y, arrow y).
    static glm::vec2 ResPanelPlace(float buttonY);

    int Step() const { return mStep; }
    bool ShowGuide() const { return mShowGuide; }
    int Count() const { return mCount; }
    bool IsShowRate() const { return mIsShowRate; }
    bool DialogShown() const;
    eng::GameObject* Hand() const { return mHand.get(); }
    eng::GameObject* RightHand() const { return mRightHand.get(); }

private:
    bool GuideRuns() const { return mShowGuide && mStep != STEP_DONE; }
    void ShowDialog(bool on);
    eng::GameObject* AddHand(const std::string& templ, eng::GameObject* target, glm::vec2 offset);
    void RemoveHand();
    float ListOffset() const;

    int mStep = STEP_DONE;
    bool mShowGuide = false;
    int mCount = 0;
    bool mIsShowRate = false;
    eng::WeakRef<eng::GameObject> mHand;
    eng::WeakRef<eng::GameObject> mRightHand;
    float mLastListOffset = 0.0f;
    // The frame the bag handed the menu back: its key (Escape, Tab) is spent there.
    long mMenuBackFrame = -1;
};
