// The component every placed structure carries: its item id, its save number and the
// event raised when it goes.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

class StctCtrl : public eng::Component {
public:
    // Makes StctIdentity read structures through this component; the first StctCtrl
    // made does it too, so an object can only have an identity once one exists.
    static void InstallIdentity();

    StctCtrl();

    // The structure's item id; Sid::ToSid(Iid) is its structure code. Set by the template.
    int Iid = 0;

    // The save number, prefix of the structure's keys; 0 until build mode or the
    // structure loader hands one out.
    int No() const { return mNo; }
    void SetNo(int no) { mNo = no; }

    // Raised with (Iid, No) when the structure object is destroyed, whatever the cause
    // (removal, a creature, the scene ending).
    eng::Event<int, int> OnStctDestory;

    void OnDestroy() override;

private:
    int mNo = 0;
};
