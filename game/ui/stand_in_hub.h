// The hub the game runs with until the full UI hub exists: the screen log, plus the
// screens that are built so far, opened, wired and closed the way the hub will do it:
// build mode with its build screen, and the raft-upgrade screen.
#pragma once

#include "engine/core/weak_ref.h"
#include "game/ui/hub/screen_log.h"

#include <string>

namespace eng {
class GameObject;
}

class UIBuild;
class UIUpgrade;

class StandInHub : public ScreenLog {
public:
    static constexpr const char* BUILD_SCREEN = "uiprefabs/UIBuild";
    static constexpr const char* UPGRADE_SCREEN = "uiprefabs/UIUpgrade";

    // The game's own instance (installed by the game at start-up).
    static StandInHub& Game();

    void StartBuild() override;
    void EnterBuild(int layer) override;
    void ExitBuild() override;
    void Build(int sid) override;
    void SetLayer(int layer) override;
    void InitBuild() override;
    void LoadRes(int sid) override;
    void SetBtnsBuildActive(bool active) override;
    void OnBtnBagClick() override;
    void ToUIUpgrade() override;
    void ExitPanel() override;

    UIBuild* BuildScreen() const;
    UIUpgrade* UpgradeScreen() const;

private:
    eng::WeakRef<eng::GameObject> mBuild;
    eng::WeakRef<eng::GameObject> mUpgrade;
    int mItemBuildSid = 0; // a kind asked for before the build screen was open
};
