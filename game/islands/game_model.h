// The island controller: the once-a-second tick with the full-rate drains, the tool in
// hand and its strokes (spear and hammer on beasts, the axe on trees, the pickaxe on
// rocks), aiming twice a second, picking up soil and carrots, being hit, and the boat
// that takes the castaway back to the sea chart.
#pragma once

#include "engine/core/event.h"
#include "engine/core/s_singleton.h"
#include "engine/core/weak_ref.h"

#include <glm/glm.hpp>

#include <map>
#include <optional>
#include <string>

namespace eng {
class GameObject;
}

class GameModel : public eng::SSingleton<GameModel> {
public:
    // Editor-set.
    // Tool id -> the model in hand: its template and its pose under the hand point,
    // tuned to our models (Euler degrees, local position).
    struct ToolModel {
        std::string name;
        glm::vec3 rotation{0.0f};
        glm::vec3 position{0.0f};
    };
    std::map<int, ToolModel> PfbTools;
    std::string PfbParticleBlood, PfbParticleSpark, PfbParticleChips;
    eng::WeakRef<eng::GameObject> Projector; // the aim marker
    eng::WeakRef<eng::GameObject> PlayerTrans;
    eng::WeakRef<eng::GameObject> MainCamera;
    eng::WeakRef<eng::GameObject> ArmRightPoint; // where the tool model hangs
    eng::WeakRef<eng::GameObject> ArmRightObj;   // the right arm (with its ArmRight)
    eng::WeakRef<eng::GameObject> ArmLeft;       // the left arm, shown while it picks up

    eng::Event<> OnTick;
    eng::Event<> OnDeath;

    static constexpr float COOLDOWN = 1.1f;
    static constexpr float ACTION_DELAY = 0.4f;
    static constexpr float REACH = 2.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Tick();
    void ShowProjector();
    void BoatDetector();
    // The main button: the held tool's stroke; false when dropped by the cooldown.
    bool OnUseTool();
    void Pickup();
    void UseTool(int iid);
    void AddSurvival(int iid);
    void UpdateState() { OnTick(); }
    void Drown(bool flag) { mIsDrown = flag; }
    void OnAttack(int atk);

    int toolId() const { return mToolID; }
    const std::string& toolTag() const { return mTag; }
    bool drowning() const { return mIsDrown; }
    eng::GameObject* target() const { return mHitTrans.get(); }
    int strokes() const { return mStrokes; }
    int ticks() const { return mTicks; }
    int boatArrow() const { return mBoatArrow; } // -1 left, 1 right, 0 the boat in view
    bool dead() const { return mDead; }
    // The tool model in hand.
    eng::GameObject* toolObject() const { return mToolsGO.get(); }
    // The right arm's clip playing last ("" without an arm).
    std::string armClip() const;

private:
    std::optional<eng::GameObject*> CastTagged(const char* tag, glm::vec3* point = nullptr) const;
    void Attack();
    void Logging();
    void Mining();
    void PlayEffect(const std::string& templ, const glm::vec3& at);
    void PlayArm(const char* clip);

    eng::WeakRef<eng::GameObject> mToolsGO;
    eng::WeakRef<eng::GameObject> mHitTrans;
    double mLastAttackTime = -1e9;
    float mShakeTime = 0.0f;
    glm::vec3 mCamStartPos{0.0f};
    bool mCamKnown = false;
    bool mIsDrown = false;
    bool mIsAutoAim = false;
    bool mDead = false;
    int mToolID = 0;
    int mATK = 0;
    int mStrokes = 0;
    int mTicks = 0;
    int mBoatArrow = 0;
    std::string mTag;
};
