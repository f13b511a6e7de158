// The full-screen blocker shown while an interstitial is up: it takes every touch, so
// nothing under it can be pressed until the advertisement reports its close. One
// instance for the whole run, made on first use.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace eng {
class GameObject;
}

class MaskMgr : public eng::Component {
public:
    static MaskMgr* Instance() { return mInstance.get(); }
    // The instance, made (object "MaskMgr", kept across scene loads) when missing.
    static MaskMgr& Get();
    static void Show();
    static void Hide();
    static bool IsShown();

    eng::WeakRef<eng::GameObject> mask;

    void Awake() override;
    void OnDestroy() override;

private:
    static inline eng::WeakRef<MaskMgr> mInstance;
};
