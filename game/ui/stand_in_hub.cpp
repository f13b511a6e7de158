// The stand-in hub's build mode and raft-upgrade screen.
#include "game/ui/stand_in_hub.h"

#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/log.h"
#include "game/core/ids/sid.h"
#include "game/core/tables/item_store.h"
#include "game/inventory/new_inv_store.h"
#include "game/raft/build/build_mode.h"
#include "game/raft/screens/ui_build.h"
#include "game/raft/screens/ui_upgrade.h"

// Runs build mode and the raft-upgrade screen on top of ScreenLog, which is told of the steps as
// they happen. EnterBuild creates the build screen, Build loads a structure into it and hands the
// same sid to BuildMode, and ExitBuild destroys the screen and leaves the build view. A structure
// asked for too early waits in mItemBuildSid until EnterBuild passes it to Build again. The
// screens are held by weak reference and looked up at each use, so calls that find no build screen
// still reach the log.
StandInHub& StandInHub::Game() {
    static StandInHub hub;
    return hub;
}

// Null if no screen was opened, if it has gone, or if it is marked destroyed while the object can
// still be reached. Callers test this result instead of keeping an open flag.
UIBuild* StandInHub::BuildScreen() const {
    eng::GameObject* g = mBuild.get();
    return g && !g->destroyed() ? g->GetComponent<UIBuild>() : nullptr;
}

UIUpgrade* StandInHub::UpgradeScreen() const {
    eng::GameObject* g = mUpgrade.get();
    return g && !g->destroyed() ? g->GetComponent<UIUpgrade>() : nullptr;
}

void StandInHub::StartBuild() {
    BuildMode* bm = BuildMode::Instance();
    if (IsOpen("drowning-bar") || IsBuilding() || !bm) return;
    ScreenLog::StartBuild();
    bm->EnterBuildView();
    // Takes back the StartBuild logged above. ScreenLog::ExitBuild is named directly because the
    // hub's own ExitBuild would also call ExitBuildView for a view that was not entered.
    if (!bm->InBuildView()) ScreenLog::ExitBuild(); // no build camera: nothing changed
}

void StandInHub::EnterBuild(int layer) {
    ScreenLog::EnterBuild(layer);
    // Entering again while a screen is open replaces it, so two build screens don't stand side by
    // side.
    if (UIBuild* old = BuildScreen()) eng::GOTools::Destroy(&old->gameObject());
    eng::GameObject* screen = eng::GOTools::Instantiate(BUILD_SCREEN);
    UIBuild* ui = screen ? screen->GetComponent<UIBuild>() : nullptr;
    if (!ui) {
        eng::Log::Error("StandInHub : no build screen " + std::string(BUILD_SCREEN));
        return;
    }
    mBuild = screen;
    ui->Init();
    ui->SetLayer(layer);
    if (mItemBuildSid != 0) {
        const int sid = mItemBuildSid;
        // Cleared before the call, because Build writes the sid back if it still can't go ahead.
        // Clearing it afterwards would lose that request.
        mItemBuildSid = 0;
        Build(sid);
    }
}

void StandInHub::ExitBuild() {
    ScreenLog::ExitBuild();
    if (UIBuild* ui = BuildScreen()) eng::GOTools::Destroy(&ui->gameObject());
    // Dropped before the build view is left, so a call into the hub from there finds no build
    // screen.
    mBuild.reset();
    if (BuildMode* bm = BuildMode::Instance()) bm->ExitBuildView();
}

void StandInHub::Build(int sid) {
    ScreenLog::Build(sid);
    UIBuild* ui = BuildScreen();
    BuildMode* bm = BuildMode::Instance();
    if (!ui || !bm) {
        mItemBuildSid = sid; // placed once the build screen is open
        return;
    }
    const int iid = Sid::ToIid(sid);
    if (!ItemStore::HasItem(iid)) {
        eng::Log::Warning("StandInHub : structure " + std::to_string(sid) + " has no item");
        return;
    }
    // Equipment is placed from the bag; building parts are paid for with materials.
    const bool fromBag = ItemStore::GetItem(iid).type != 0;
    const bool canPay = fromBag ? NewInvStore::GetBagItemNum(iid) >= 1 : NewInvStore::IsAfford(sid);
    // The structure is loaded even when it can't be paid for; the settle button is then disabled,
    // the hint shown and the placement cancelled, and BuildMode::Build is not reached.
    ui->LoadRes(sid);
    ui->SetSettleEnabled(canPay);
    if (!canPay) {
        ShowHint("缺少材料！"); // "Materials missing!"
        bm->Cancel();
        return;
    }
    bm->Build(sid);
    // Read after BuildMode::Build, so the buttons follow what that call left in hand.
    ui->SetBtnsetBuildActive(bm->HasHand());
}

void StandInHub::SetLayer(int layer) {
    ScreenLog::SetLayer(layer);
    if (UIBuild* ui = BuildScreen()) ui->SetLayer(layer);
}

void StandInHub::InitBuild() {
    ScreenLog::InitBuild();
    if (UIBuild* ui = BuildScreen()) ui->InitUI();
}

void StandInHub::LoadRes(int sid) {
    ScreenLog::LoadRes(sid);
    if (UIBuild* ui = BuildScreen()) ui->LoadRes(sid);
}

void StandInHub::SetBtnsBuildActive(bool active) {
    ScreenLog::SetBtnsBuildActive(active);
    if (UIBuild* ui = BuildScreen()) ui->SetBtnsetBuildActive(active);
}

void StandInHub::OnBtnBagClick() {
    // The bag screen comes with the inventory screens; until then the bag "closes" at once.
    eng::Log::Info("StandInHub : no bag screen yet ; back to the build screen");
    if (UIBuild* ui = BuildScreen()) ui->OnHideBag();
}

void StandInHub::ToUIUpgrade() {
    // A screen that is already open is kept, so each screen gets its two handlers just once.
    if (UpgradeScreen()) return;
    eng::GameObject* screen = eng::GOTools::Instantiate(UPGRADE_SCREEN);
    UIUpgrade* ui = screen ? screen->GetComponent<UIUpgrade>() : nullptr;
    if (!ui) {
        eng::Log::Error("StandInHub : no raft-upgrade screen " + std::string(UPGRADE_SCREEN));
        return;
    }
    ScreenLog::ToUIUpgrade();
    mUpgrade = screen;
    ui->OnGoBack.Add([this] { ExitPanel(); });
    ui->OnExplore.Add([this] {
        GotoSail();
        // The sea chart comes with the sailing screens; until then play goes on.
        ExitPanel();
    });
}

void StandInHub::ExitPanel() {
    ScreenLog::ExitPanel();
    // Only the hub's reference is dropped here. From then on UpgradeScreen gives null and
    // ToUIUpgrade can open a new screen.
    mUpgrade.reset();
}
