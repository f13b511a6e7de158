// Advertisement icons: the plain one and the alternating one.
#include "game/ui/shop/ads_icon_mgr.h"

#include "engine/core/go_tools.h"
#include "engine/core/time.h"
#include "game/platform/bridge/game_call_sdk.h"

bool AdsIconMgrBase::StateOff() const { return GameCallSDK::CallSDKReturnString(adsId)[0] == "0"; }

void AdsIconMgrBase::Show(bool on) { eng::GOTools::SetGOActive(ads.get(), on); }

void AdsIconMgrBase::OnEnable() { Show(StateOff()); }

void AdsIconMgrBase::Start() {
    mLastFrame = eng::Time::frameCount();
    OnEnable();
}

void AdsIconMgrBase::Update() {
    // A frame without an Update means the object was off: it has just been enabled again.
    const long frame = eng::Time::frameCount();
    const bool again = frame > mLastFrame + 1 && mLastFrame >= 0;
    if (frame != mLastFrame) mLastFrame = frame;
    if (again) OnEnable();
    Frame();
}

void AdsIconMgr::OnEnable() {
    if (isFirst) {
        isFirst = false;
        Show(false);
        mWait = 1.0f;
        return;
    }
    Decide();
}

void AdsIconMgr::Frame() {
    if (mWait < 0.0f) return;
    mWait -= eng::Time::unscaledDeltaTime();
    if (mWait > 0.0f) return;
    mWait = -1.0f;
    Decide();
}

void AdsIconMgr::Decide() {
    GameCallSDK* sdk = GameCallSDK::Instance();
    const int count = sdk ? ++sdk->showCount : 1;
    Show(count % 2 == 0 || StateOff());
}
