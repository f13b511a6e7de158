// Controller of the raft scene "Start": its start-up order, the entry into play, the
// once-a-second tick (clock, drains, day and night, death), and the glue other parts
// call for vitals, gold, experience, jumping and drowning.
#pragma once

#include "engine/core/s_singleton.h"
#include "engine/core/weak_ref.h"
#include "engine/render/material.h"

#include <functional>
#include <string>

namespace eng {
class GameObject;
class Light;
class World;
} // namespace eng

class GameManager : public eng::SSingleton<GameManager> {
public:
    // Editor-set references (the scene set-up fills them).
    eng::WeakRef<eng::GameObject> PlayerTrans;  // the castaway
    eng::WeakRef<eng::GameObject> StartCamera;  // shows the raft behind the start screen
    eng::WeakRef<eng::GameObject> MainCamTrans; // first-person camera
    eng::WeakRef<eng::GameObject> SpawnerTrans; // debris spawner
    eng::WeakRef<eng::GameObject> AssetsTrans;  // root of every built structure
    eng::WeakRef<eng::Light> Sun;
    eng::MaterialPtr Day;
    eng::MaterialPtr Night;
    // Lights the scene for day or night (sun, ambient light, fog where `extras`); none
    // leaves the lights as they are.
    std::function<void(eng::World&, bool night, bool extras)> DayNightLighting;

    // Makes this controller's castaway and main camera the view surface's defaults.
    void Awake() override;
    void Start() override;

    void GameReady();
    void GameStart();
    void UpdateTime(); // one tick
    void SwitchTime();

    void AddVP(float vp);
    void AddTP(float tp);
    void AddHP(float hp);
    void Injure(float hp);
    void AddSurvival(int iid);
    void AddSurvivalHP() { AddHP(99999.0f); }
    void AddSurvivalTP() { AddTP(99999.0f); }
    void AddSurvivalVP() { AddVP(99999.0f); }
    void AddGold(int gold);
    void AddXP(float xp);
    void Jump();
    void Drown(bool flag) { mIsDrown = flag; }
    void OpenSpecialOffer();

    bool isNight() const { return mIsNight; }
    bool isDrown() const { return mIsDrown; }
    bool started() const { return mStarted; }
    bool ready() const { return mReady; }
    int ticks() const { return mTicks; }

private:
    void ChooseEntry();
    void ApplyLighting(bool night);

    bool mIsNight = false;
    bool mIsDrown = false;
    bool mIsShow = false;
    bool mSpearShowed = false;
    bool mReady = false;
    bool mStarted = false;
    int mTicks = 0;
    float mlastAttackTime = 0.0f;
    std::string warning;
};
