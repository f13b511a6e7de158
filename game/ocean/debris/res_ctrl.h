// One drifting piece of debris: the item it stands for, its green highlight while it is
// within reach, and its return to the pool once it has drifted past the raft.
//
// The component is enabled exactly while the piece drifts freely; it is off while the
// piece hangs on the hook, lies in a net or is parked in the pool.
#pragma once

#include "engine/core/component.h"
#include "engine/render/material.h"

class ResCtrl : public eng::Component {
public:
    int Iid = 0; // the item the piece yields

    void Start() override { mCanChange = true; }
    void Update() override; // past the right border: back to the pool

    // Tints the piece pure green; only while it shows the drift material. RevertColor
    // puts the shared drift material back; only while it is green.
    void ChangeColor();
    void RevertColor();
    bool canChange() const { return mCanChange; }

    // The shared material every drifting piece shows (the raft controller's DriftMtrl).
    static void SetDriftMaterial(eng::MaterialPtr m) { sDriftMtrl = std::move(m); }
    static const eng::MaterialPtr& DriftMaterial() { return sDriftMtrl; }

private:
    bool mCanChange = true;
    static inline eng::MaterialPtr sDriftMtrl;
};
