// The shop: a coin tab (the free pack every hour, the one-video and two-video packs), one
// tab per shop-table tab number with its item packs sold for coins, and the special-offer
// tab while an offer period runs. Bought items go to the store bag, from which the bag
// collects them. Only one shop is open at a time (`inininin`); while it is open the free
// pack's wait counts down, recomputed from "DiamonEndTime" each time a shop starts.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/weak_ref.h"
#include "game/core/tables/shop.h"

#include <string>
#include <vector>

namespace eng {
class GameObject;
class UILabel;
} // namespace eng

class UISpecial;

class UIStore : public eng::Component {
public:
    static constexpr float FREE_PACK_WAIT = 3600.0f; // seconds between two free packs
    static constexpr const char* END_TIME_KEY = "DiamonEndTime";
    static constexpr const char* SPECIAL_TEMPLATE = "uiprefabs/UISpecial"; // the offer panel
    static constexpr const char* ITEM_TEMPLATE = "uiprefabs/UIStoreItem"; // a slot's pack

    // The open shop, if any.
    static inline eng::WeakRef<UIStore> inininin;

    // Set by the template. Btns: the coin tab first, the special-offer tab last, the item
    // tabs between (a tab's number is its index). Grids: the coin-pack buttons by SKU
    // index (empty where a pack is not sold). StoreGrids: the item slots.
    std::vector<eng::WeakRef<eng::GameObject>> Btns, Grids, StoreGrids;
    eng::WeakRef<eng::GameObject> UIMoney, UIOther, Selected;
    eng::WeakRef<eng::GameObject> SpecialParent; // the offer panel goes here, at (96, 32)
    eng::WeakRef<eng::UILabel> Gold, LabelTime, _Gold80, _Gold500;

    eng::Event<> OnBack;

    // The free pack's label in the present language: the wait as hh:mm:ss, or free now.
    static std::string FreePackText(float timeSpend);
    // hh:mm:ss of a count of seconds (negative reads 00:00:00).
    static std::string Clock(int seconds);
    // Seconds still to wait for the free pack, from the stored end time and the local
    // clock: within 0..3600; a missing or unreadable record gives 0 (a log line for the latter).
    static float WaitFromRecord();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Button handlers (by the pressed button's index in its list).
    void OnBtnClick(int index);
    void OnGridClick(int index);
    void OnStoreGridClick(int index);
    void OnBtnBackClick();
    // The HUD's store button opened it: the banner closes, its interstitial comes 1 s later.
    void OpenedFromHud();

    // One tick of the shop's second timer (also after a purchase).
    void Tick();

    int btnIndex() const { return mBtnIndex; }
    float timeSpend() const { return mTimeSpend; }
    const std::vector<Shop>& shopList() const { return mShopList; }
    bool listLoaded() const { return mListLoaded; }
    UISpecial* special() const { return mScriptSpecial.get(); }
    bool ticking() const { return mTicking; }
    int OfferTab() const { return static_cast<int>(Btns.size()) - 1; }

private:
    void ShowGold();
    void MoveMarker(int index);
    void LoadList(int sort);
    bool TakeFreePack();

    std::vector<Shop> mShopList;
    bool mListLoaded = false;
    eng::WeakRef<UISpecial> mScriptSpecial;
    int mGridIndex = 0;
    int mBtnIndex = 0;
    float mTime = 0.0f; // real seconds towards the next tick
    int mSpecialType = -1;
    float mTimeSpend = FREE_PACK_WAIT;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    bool mTicking = false;
    bool mFromHud = false;
    int mListener = -1;
    int mGold500Listener = -1;
};
