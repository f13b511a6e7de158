// Controller of the raft scene "Start": its start-up order, the entry into play, the
// once-a-second tick (clock, drains, day and night, death), and the glue other parts
// call for vitals, gold, experience, jumping and drowning. The tool in the castaway's
// hand, the hook and the rod are its operations too; they are written beside their
// subsystems: game/core/tools/ (taking, swinging, the crosshair), game/ocean/hook/ and
// game/ocean/fishing/ (throwing, reeling, casting), game/ocean/debris/ (the debris pool,
// the hand pick-up).
#pragma once

#include "engine/core/s_singleton.h"
#include "engine/core/weak_ref.h"
#include "engine/render/material.h"
#include "game/core/tables/food.h"
#include "game/core/tables/tools.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Animation;
class GameObject;
class Light;
class LineRenderer;
class World;
} // namespace eng
class PickupRes;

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

    // ---- Debris (game/ocean/debris/game_manager_debris.cpp); editor-set references.
    struct PfbResEntry {
        std::string name; // debris template
        int iid = 0;      // the item its ResCtrl is labelled with
    };
    std::vector<PfbResEntry> PfbRes;
    eng::WeakRef<eng::GameObject> ResPoolTrans; // where parked debris waits
    eng::MaterialPtr DriftMtrl;                 // the drifting pieces' shared material
    std::string AssetsTrans2;                   // the guide's marker over its crate
    eng::WeakRef<PickupRes> PRScript;           // the castaway's reach
    void PickUp();

    // ---- Tools in hand (game/core/tools/game_manager_tools.cpp).
    struct PfbTool {
        std::string name; // template of the model in hand
        Tools tools;
        // Its pose under the hand point, tuned to the model: Euler degrees (zero: the
        // model's own) and local position.
        glm::vec3 rotation{0.0f};
        glm::vec3 position{0.0f};
    };
    struct PfbFood {
        std::string name; // template of the food model
        Food food;
    };
    eng::WeakRef<eng::GameObject> ArmRight;           // the right arm
    eng::WeakRef<eng::GameObject> ArmRightPointTrans; // the hand point that holds the tool
    eng::WeakRef<eng::GameObject> HookGun;            // the hook launcher, shown for the hook
    std::vector<PfbTool> PfbTools;
    std::vector<PfbFood> FoodList;
    std::string PfbParticleBlood, PfbParticleChips;

    void UseTool(int iid);
    void OnToolClick(int iid);
    void RefreshWater();
    bool IsUseCup() const;
    void DestoryTools();
    // The first PfbTools entry for iid; else the first entry, with an error logged (none
    // when there are no tool models at all).
    const PfbTool* GetPfbTools(int iid) const;
    // The first FoodList entry for fid, or none.
    const PfbFood* GetFoodPfb(int fid) const;
    void ShowHolo();
    // The guide lets the next fetch succeed without aiming at water.
    void SetFakeWater(bool on) { mIsFakeWater = on; }
    bool fakeWater() const { return mIsFakeWater; }

    // ---- The guide's lessons in the world (game_manager_guide.cpp); editor-set template.
    std::string PfbArrow; // the guide's arrow, its bobbing pointer a child named "Pointer"
    // The purifier the water lessons point at: the first one settled (build mode keeps it)
    // or one rebuilt from the save while the last water lesson is still to come.
    void SetWaterPurifier(eng::GameObject* purifier) { mWaterPurifier = purifier; }
    eng::GameObject* WaterPurifier() const;
    // At the water's edge: a hand on the main button while the cup is held, and the next
    // scoop succeeds without aiming at the sea.
    void ShowWaterGuide();
    // The arrow to the raft's edge over the sea (while the cup lesson is missing), and the
    // arrow over the purifier (while the castaway carries sea water and a plank and has not
    // taken drinkable water out yet); one of each at a time.
    void ShowWaterArrow();
    void ShowComArrow();
    void DestroyComArrow();
    eng::GameObject* waterArrow() const { return mWaterArrow.get(); }
    eng::GameObject* comArrow() const { return mComArrow.get(); }

    // ---- Hook and rope (game/ocean/hook/game_manager_hook.cpp); editor-set references.
    eng::WeakRef<eng::GameObject> HookTrans; // the resting hook on the gun
    eng::WeakRef<eng::GameObject> RopeGO;    // the rope, a line renderer
    std::string PfbWaterFlow, PfbWaterFlow1; // the splash where the hook lands, the wake of a pull

    void PlayAnim(const std::string& anim);
    void Throw(float duration);
    void Pull();
    void InitHook();
    void ActiveHook();
    void UpdateRope();
    void Splash(const glm::vec3& at); // where the hook or the float meets the sea

    // ---- Rod and float (game/ocean/fishing/game_manager_fishing.cpp); editor-set.
    std::string PfbFloat, PfbFishLine, PfbParticleWater;

    void Fishing(float duration);
    void Bait();
    void CollectFish();
    void InitFishing();

    // ---- Creatures (game/ocean/creatures/game_manager_creatures.cpp); editor-set templates.
    std::string PfbShark, PfbOctopus;

    // Play start: the shark and the octopus, each with its life bar from the hub.
    void CreateCreatures();
    // Today's creature attack, drawn once a day (the day is marked "hasAttack").
    void MonsterAttack();
    void SharkAttack();
    void OctopusAttack();
    // The side arrow towards an attacking creature out of view.
    void MonsterDetector();
    eng::GameObject* shark() const { return mShark.get(); }
    eng::GameObject* octopus() const { return mOctopus.get(); }

    // State for the console, the state dump and tests.
    eng::GameObject* hook() const { return mInsHookGO.get(); }
    eng::GameObject* floatObj() const { return mInsFloatGO.get(); }
    eng::GameObject* fishLine() const { return mInsFishLineGO.get(); }
    eng::GameObject* toolObject() const { return mToolsGO.get(); }
    eng::GameObject* fishPoint() const { return mFishPointTrans.get(); }
    eng::GameObject* ropeEnd() const { return mEnd.get(); }
    bool hasWater() const { return mHasWater; }
    bool isShow() const { return mIsShow; }
    bool isPull() const { return mIsPull; }
    float ropeTexture() const { return mTemp; }
    int swings() const { return mSwings; }   // swings not dropped by the cooldown
    int strikes() const { return mStrikes; } // strikes that hit a creature
    int throws() const { return mThrows; }   // hooks thrown
    // What the last hook brought in: item ids in collecting order, -1 for a special box.
    const std::vector<int>& lastCatch() const { return mLastCatch; }

    bool isNight() const { return mIsNight; }
    bool isDrown() const { return mIsDrown; }
    bool started() const { return mStarted; }
    bool ready() const { return mReady; }
    int ticks() const { return mTicks; }

    void OnDestroy() override;

private:
    void ChooseEntry();
    void ApplyLighting(bool night);
    // Start-up steps written beside their subsystems.
    void InitResPool();
    void ClearHook();
    void InitRope();
    void InstallHubController();
    // Tools.
    eng::GameObject* CreateTool(int iid, const glm::vec3& rotation);
    void Attack();
    void Logging();
    void FetchWater();
    void PlayPlayer(const std::string& anim, float speed = 1.0f);
    eng::Animation* GunAnim();
    void ResetGun();

    bool mIsNight = false;
    bool mIsDrown = false;
    bool mIsShow = false;
    bool mSpearShowed = false;
    bool mReady = false;
    bool mStarted = false;
    int mTicks = 0;
    float mlastAttackTime = 0.0f;
    std::string warning;

    // The guide's purifier and arrows.
    eng::WeakRef<eng::GameObject> mWaterPurifier, mWaterArrow, mComArrow;
    eng::GameObject* MakeArrow(int step, const glm::vec3& at);

    // Tools in hand.
    eng::WeakRef<eng::GameObject> mToolsGO;
    eng::WeakRef<eng::GameObject> mFishPointTrans; // the rod's tip
    eng::WeakRef<eng::GameObject> mParticle, mParticleChips;
    bool mHasWater = false;
    bool mIsFakeWater = false;
    int mATK = 0;
    int mSwings = 0;
    int mStrikes = 0;

    // Hook and rope.
    eng::WeakRef<eng::GameObject> mInsHookGO;
    eng::WeakRef<eng::LineRenderer> mRopeLR;
    eng::WeakRef<eng::GameObject> mEnd;
    eng::WeakRef<eng::GameObject> waterFlow, waterFlow1;
    glm::vec3 mPullDir{0.0f};
    bool mIsPull = false;
    float mTemp = 0.0f;
    int mThrows = 0;
    std::vector<int> mLastCatch;

    // Creatures.
    eng::WeakRef<eng::GameObject> mShark, mOctopus;

    // Rod and float.
    eng::WeakRef<eng::GameObject> mInsFloatGO;
    eng::WeakRef<eng::GameObject> mFloatPointTrans;
    eng::WeakRef<eng::GameObject> mInsFishLineGO;
    eng::WeakRef<eng::LineRenderer> mFishLineLR;
    eng::WeakRef<eng::GameObject> mFish;

    friend class HookFly;
    friend class FloatFly;
};
