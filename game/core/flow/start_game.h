// The one object that lives for the whole run: loads every table and static store when
// it is created, turns the music on and works out the special-offer period when it
// starts, and watches the back key.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

#include <functional>
#include <string>

namespace eng {
class GameObject;
}

class StartGame : public eng::Component {
public:
    // Screens that must not be covered by the back key's exit dialog set this false while open.
    static inline bool CanShowExit = true;

    static StartGame* Instance() { return mInstance.get(); }
    // Set by the island HUD while it is up: pauses the island game (the back key on an
    // island). The raft HUD handles the back key itself.
    static inline std::function<void()> IslandPause;
    // Every table and static store, once per run.
    static void Init();
    // Local date and time in whole seconds since year 1, modulo 2^30.
    static int GetCurrentTime();
    // Special-offer period and advertisement spacing (OfferPeriods, AdPacing).
    static int GetSpecialType();
    static int GetTimeOffset();
    static int GetSpecialTime();
    static void UpdateSpecialType();
    static void ShowAD();
    static void UpdateADTime();

    // Losing the window's focus or being minimised pauses play as the pause screen does,
    // unless the player turned that off (ControlSettings::PauseOnFocusLoss).
    static void PauseForFocus();

    std::string pfbUIExit = "uiprefabs/UIExit";
    eng::WeakRef<eng::GameObject> Music;
    eng::WeakRef<eng::GameObject> Sound;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // The back key on the raft: the exit dialog, when a UI hub is up.
    void OnExitGame();

private:
    static inline eng::WeakRef<StartGame> mInstance;
    static inline bool mInitDone = false;
    bool mIsFakeLoadingHided = false;
    bool mIsFullScreenShowed = false;
};
