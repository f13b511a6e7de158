// The blueprint screen: every blueprint by category, the chosen one's icon, name,
// description and material slots (owned / needed, red where short), and the craft button
// that makes one unit in half a second; a blueprint above the castaway's level shows its
// lock ("LV.n REQUIRED") instead. Opened by C and the HUD's crafting button; the back button
// and Escape close it and the hub grants the crafting XP for what was made.
#pragma once

#include "game/ui/screens/ui_screen.h"

#include <vector>

namespace eng {
class UISprite;
}
class UIText;

class UIBlueNew : public UIScreen {
public:
    // Opening modes: plain, and the vital bars' (bandage, cooking station, water purifier).
    static constexpr int HP = 1, VP = 2, TP = 3;
    static constexpr int MTRL_SLOTS = 4;
    static constexpr float CRAFT_SECONDS = 0.5f;
    // Categories by the item's id range: all, materials 1xxx, supplies 2xxx, tools 3xxx,
    // structures 4xxx.
    static constexpr int CATEGORIES = 5;

    static UIBlueNew* Open(eng::World& w, eng::GameObject* parent, int mode);

    // Whether materials in the raft's chests count (not on an island).
    void HasChest(bool flag) { mHasChest = flag; }
    // Closing broadcasts the extra supplies ("ShowAdd") once this is set (the guide's
    // water purifier was crafted here).
    void SetShowAdd() { mShowAdd = true; }
    bool showAdd() const { return mShowAdd; }
    void LoadBlue();
    void SetCategory(int category);
    void ChildClick(int iid);
    void LoadMtrl(int iid);
    void OnBtnCraftClick();
    void OnBtnBackClick();
    bool OnBack() override;

    int itemID() const { return mItemID; }
    int count() const { return mCount; }
    bool crafting() const { return mProgress >= 0.0f; }
    // How many times the chosen blueprint's materials were counted over bag and chests
    // (only when it is chosen, crafted, or the bag or a chest changed).
    int recounts() const { return mRecounts; }
    static int CategoryOf(int iid);

protected:
    void Tick(float realDt) override;

private:
    struct Entry {
        int iid = 0;
        eng::GameObject* go = nullptr;
    };
    struct Slot {
        eng::GameObject* go = nullptr;
        eng::UISprite* icon = nullptr;
        eng::UILabel* count = nullptr;
    };
    std::vector<Entry> mEntries;
    Slot mSlots[MTRL_SLOTS];
    eng::GameObject *mList = nullptr, *mChoosed = nullptr, *mCraft = nullptr, *mCraftOff = nullptr, *mLocked = nullptr,
                    *mPB = nullptr, *mTopIcon = nullptr;
    eng::UISprite* mPBFill = nullptr;
    eng::UILabel *mLockLabel = nullptr, *mName = nullptr;
    UIText* mDesc = nullptr;
    eng::GameObject* mEmpty = nullptr;
    bool mHasChest = true;
    bool mShowAdd = false;
    unsigned mStockSeen = 0;
    int mRecounts = 0;
    int mCategory = 0;
    int mItemID = 0;
    int mCount = 0;
    float mProgress = -1.0f; // craft bar, -1 when idle
};
