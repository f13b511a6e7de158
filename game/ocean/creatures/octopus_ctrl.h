// The giant octopus: waits 3 units under the water; sent against the raft it rises in the
// open water next to the castaway, grips every floor tile its body touches, smashes walls
// in its way and strikes the castaway whenever he stands within 6 units. Killed it drops
// an octopus foot; left alone for 30 seconds away from the castaway it tears the tiles it
// holds away and dives.
#pragma once

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/core/weak_ref.h"
#include "game/core/tables/monster.h"
#include "game/core/tools/monster_ctrl.h"

#include <glm/glm.hpp>

#include <random>
#include <vector>

namespace eng {
class Animation;
class Collider;
class GameObject;
} // namespace eng

class OctopusCtrl : public MonsterCtrl {
public:
    enum class state { up = 1, attack = 2, dead = 3, appear = 4 };

    static constexpr float DEPTH = -3.0f;      // where it waits
    static constexpr float RISE = 0.5f;        // units a second while it appears
    static constexpr float SINK = 1.0f;        // units a second once dead
    static constexpr float REACH_SQ = 36.0f;   // strikes within 6 units
    static constexpr float KEEP_AWAY = 30.0f;  // seconds of the castaway away before it gives up
    // English: "The octopus is attacking!"
    static constexpr const char* WARNING = "章鱼在攻击!";

    // Set by the template.
    eng::WeakRef<eng::GameObject> LifeBarPoint;
    eng::WeakRef<eng::Collider> Body;
    // The trigger volume round its body: off while it rests at the bottom of its dive,
    // where nothing of the raft can reach it.
    eng::WeakRef<eng::Collider> Trigger;

    int MaxHP = 0;
    int ATK = 0;

    eng::Event<int, int> OnHPChange;
    eng::Event<> OnDeath;

    void SetTarget(eng::GameObject* castaway) { mTarget = castaway; }
    void Setup(const Monster& m);
    // Seeds its draws (attack clip, nets torn) for tests; 0: a random seed.
    static void SetSeed(unsigned seed) { sSeed = seed; }

    void Awake() override;
    void Start() override;
    void Update() override;

    void Attack();
    void TriggerEnter(eng::GameObject& other);
    void UnderAttack(int atk) override;
    void AddXP();

    bool IsAttacking() const { return mState != state::dead; }
    state State() const { return mState; }
    int HP() const { return mHP; }
    float Duration() const { return mDuration; }
    int Strikes() const { return mStrikes; }
    std::size_t Held() const { return mBaseList.size(); }
    glm::vec3 StartForward() const { return mStartForward; }
    static const char* StateName(state s);

private:
    void SetBody(bool on);
    void Play(const char* clip);
    void AttackFrame(float dt);

    eng::Animation* mAnim = nullptr;
    eng::WeakRef<eng::GameObject> mTarget;
    std::vector<eng::WeakRef<eng::GameObject>> mBaseList;
    glm::vec3 mStartForward{0.0f, 0.0f, 1.0f};
    state mState = state::dead;
    float mDuration = 0.0f;
    int mHP = 0;
    int mStrikes = 0; // blows that reached the castaway, for the state dump
    bool mSetUp = false;
    static inline unsigned sSeed = 0;
    std::mt19937 mRandom{sSeed ? sSeed : std::random_device{}()};
};
