// The production screen of one water purifier, cooking station, furnace, cooking pot or
// distiller: the products it makes (icon, name, what eating or drinking one gives, the
// materials owned/needed), its four-slot queue (finished products to take out, the one
// being made with its clock and bar, the waiting ones, empty slots), the coins held and
// what finishing every wait at once costs. Opened by using the structure; the back button
// and Escape close it. Game time keeps running while it is open: the queue goes on and
// the screen follows it every second.
#pragma once

#include "engine/core/weak_ref.h"
#include "game/ui/screens/ui_screen.h"

#include <array>
#include <string>
#include <vector>

namespace eng {
class UISprite;
}
class ComposeQueue;

class UICom : public UIScreen {
public:
    // What a queue slot shows (`SequenceUI.Type`).
    enum class type { ready = 1, cooking = 2, waiting = 3, empty = 4 };
    static constexpr int SLOTS = 4;
    static constexpr int SKIP_PER_SLOT = 20; // coins per product still being made or waiting
    static constexpr int MTRL_LINES = 3;

    static UICom* Open(eng::World& w, eng::GameObject* parent, ComposeQueue* queue);

    // One product entry per product of the queue's structure, then the queue itself.
    void LoadCom(ComposeQueue* queue);
    // Redraws the four slots from the queue, the skip cost and the coins.
    void RefreshSequence();
    void AddChild(int slot, int id, type t);
    void AddNew(int slot, int id, type t);
    // Finishes every wait for the shown cost; too few coins opens the shop instead.
    void OnBtnSkipClick();
    void OnBtnBackClick();
    bool OnBack() override;
    void OnDestroy() override;
    void DestroyHand();

    // A product entry tapped: queued when its materials are at hand and a slot is free.
    void OnCompoundClick(int iid);
    // A finished product tapped: into the bag when it has room for the recipe's units.
    void OnReadyClick(int slot);

    // "m分s秒" of the cooking clock (minutes always shown), through the text table.
    static std::string ClockText(int seconds);
    // What the queue's open waits cost now.
    static int SkipCost(const ComposeQueue& queue);
    static type SlotType(const ComposeQueue& queue, int slot);

    ComposeQueue* queue() const { return mQueue.get(); }
    int skipCost() const { return mSkipCost; }
    type slotType(int slot) const { return mSlots[static_cast<std::size_t>(slot)].shown; }
    // How many times the product entries recounted their materials (they recount only
    // after the bag or a chest changed).
    int recounts() const { return mRecounts; }
    bool showSpecial() const { return mIsShowSpecial; }

protected:
    void Tick(float realDt) override;

private:
    struct MtrlLine { // `ComMtrlUI`
        eng::GameObject* go = nullptr;
        eng::UISprite* icon = nullptr;
        eng::UILabel *green = nullptr, *white = nullptr;
    };
    struct Compound { // `CompoundUI`
        int iid = 0;
        eng::GameObject* go = nullptr;
        eng::UISprite* icon = nullptr;
        eng::GameObject *left = nullptr, *right = nullptr;
        std::vector<MtrlLine> mtrls;
    };
    struct Slot { // one of `Sequence`
        eng::GameObject* go = nullptr;
        eng::GameObject* widget = nullptr;
        type shown = type::empty;
        int id = -1;
        eng::UILabel* clock = nullptr;
        eng::UISprite* progress = nullptr;
    };
    void LoadMtrls(Compound& c);
    void SetTime(Slot& s, int iid, int seconds); // `CookingUI.SetTime`
    void BuildCompound(int iid, int k, int count);

    eng::WeakRef<ComposeQueue> mQueue;
    std::vector<Compound> mCompounds;
    std::array<Slot, SLOTS> mSlots{};
    eng::GameObject *mGrid = nullptr, *mSequence = nullptr;
    eng::UILabel *mTotalGold = nullptr, *mSkipGold = nullptr;
    eng::WeakRef<eng::GameObject> mHand;
    bool mIsShowSpecial = false;
    int mSkipCost = 0;
    float mSinceRefresh = 0.0f;
    unsigned mStockSeen = 0;
    int mRecounts = 0;
};
