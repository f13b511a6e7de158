// The crop screen beside the bag while the castaway uses a crop plot: what grows there
// with its time left and bar, or, on an empty plot, the seeds it takes and the drop area
// a seed from the bag is dragged onto. Tapping a ripe carrot or potato harvests it (the
// ripe palm is felled with the axe instead). Escape, Tab and the bag's close button close
// it with the bag. Game time keeps running while it is open.
#pragma once

#include "engine/core/weak_ref.h"
#include "game/ui/screens/ui_screen.h"

#include <string>

namespace eng {
class UISprite;
}
class Plantation;

class UIPlantation : public UIScreen {
public:
    static constexpr const char* DROP_AREA = "Plantation"; // the drop area's name and tag
    static constexpr float X = 185.0f;

    static UIPlantation* Open(eng::World& w, eng::GameObject* parent, int sid, Plantation* plot);

    void Init(int sid, Plantation* plot);
    void RefreshPlant();
    void OnIconClick();
    bool OnBack() override;
    void OnDestroy() override;

    // The name the crop screen gives an item (its own names for plots and growing plants).
    static std::string PlantName(int iid);
    // "m分s秒" above a minute, "s秒" from 1 to 60 seconds, nothing at 0.
    static std::string TimeText(int seconds);

    Plantation* plot() const { return mPlot.get(); }

protected:
    void Tick(float realDt) override;

private:
    void ShowEmpty();
    void TakeOver(int cid);

    eng::WeakRef<Plantation> mPlot;
    int mSid = 0;
    int mCid = 0;
    eng::GameObject *mLeft = nullptr, *mRight = nullptr, *mMiddle = nullptr, *mPB = nullptr, *mDropHint = nullptr;
    eng::UISprite *mIcon = nullptr, *mPBFill = nullptr;
    eng::UILabel *mName = nullptr, *mHint = nullptr, *mTime = nullptr;
    float mSinceRefresh = 0.0f;
};
