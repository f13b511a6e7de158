// An island beast (wolf or bear): patrols round its spawn point, runs at the castaway who
// comes within its guard range, attacks within reach, turns back when lured beyond its
// chase range and heals a point a second while it patrols again; walks on the island's
// navigation mesh through its agent.
#pragma once

#include "engine/core/event.h"
#include "engine/core/weak_ref.h"
#include "game/core/tools/monster_ctrl.h"

#include <glm/glm.hpp>

#include <string>

namespace eng {
class NavAgent;
class GameObject;
} // namespace eng

class MCtrl : public MonsterCtrl {
public:
    enum class state { walk = 0, run = 1, attack = 2, goback = 3, die = 4 };

    // Scene values.
    eng::WeakRef<eng::GameObject> ColliderTrans; // the hit zone, re-tagged with the beast
    eng::WeakRef<eng::GameObject> LifeBarPoint;
    float ATKRange = 1.6f;
    float GuardRange = 8.0f;
    float ChaseRange = 16.0f;
    float PatrolRange = 5.0f;
    float BeforeAttack = 0.4f;

    // From the "monster" row.
    int MaxHP = 1;
    int ATK = 0;
    float ATKTime = 2.0f;

    eng::Event<int> OnAttack;
    eng::Event<int, int> OnHPChange; // hp, max hp
    eng::Event<> OnDeath;

    // Clip lengths of the beast's animations, in seconds ("walk" and "run" loop).
    static constexpr float ATTACK_CLIP = 0.8f;
    static constexpr float DIE_CLIP = 1.5f;
    static constexpr float WALK_SPEED = 0.6f;
    static constexpr float RUN_SPEED = 3.0f;

    void Init(int islandID, int iid, eng::GameObject* target);
    void Update() override;
    void UnderAttack(int atk) override;

    // True when the squared horizontal distance to `centre` is below range².
    bool IsInRange(const glm::vec3& centre, float range) const;

    state currentState() const { return mState; }
    int hp() const { return mHP; }
    int iid() const { return mIid; }
    const glm::vec3& startPos() const { return mStartPos; }
    const std::string& clip() const { return mClip; }
    bool IsPlaying() const; // a clip that ends (attack, die) has not ended yet
    eng::NavAgent* agent() const { return mAgent; }

private:
    void Play(const std::string& clip);
    void NewPatrolPoint();
    void Attack();
    void Die();

    eng::WeakRef<eng::GameObject> mTarget;
    eng::NavAgent* mAgent = nullptr;
    glm::vec3 mStartPos{0.0f};
    glm::vec3 mDesPos{0.0f};
    double mLastAttackTime = -1e9;
    state mState = state::walk;
    int mHP = 1;
    double mTime = 0.0;
    int mIid = 0;
    double mDeadTime = 0.0;
    std::string mClip;
    double mClipEnd = 0.0;
    bool mInited = false;
};
