// The structure component.
#include "game/raft/stct_ctrl.h"

#include "engine/core/game_object.h"
#include "game/core/ids/sid.h"
#include "game/core/ids/stct_identity.h"

// Gives StctIdentity a reader that finds this component on an object and answers nullopt when
// there is none. The constructor installs it just when no reader is set, so an earlier one is
// kept.
void StctCtrl::InstallIdentity() {
    StctIdentity::SetReader([](const eng::GameObject& obj) -> std::optional<StctIdentity::Id> {
        const StctCtrl* ctrl = obj.GetComponent<StctCtrl>();
        if (ctrl == nullptr) return std::nullopt;
        return StctIdentity::Id{ctrl->No(), Sid::ToSid(ctrl->Iid)};
    });
}

StctCtrl::StctCtrl() {
    if (!StctIdentity::HasReader()) InstallIdentity();
}

void StctCtrl::OnDestroy() { OnStctDestory.Invoke(Iid, mNo); }
