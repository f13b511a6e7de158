// The shark: patrols a square around the raft at 2 units a second; sent against the raft
// it swims to where the castaway stood, rears at the first floor tile or item net it
// touches, bites, and unless struck down in time destroys it and dives away. Walls,
// windows, doors and rails in its way are smashed at once. It never dies: beaten, it
// dives, drops a piece of meat and comes back healed at the next attack.
#pragma once

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/core/weak_ref.h"
#include "game/core/tables/monster.h"
#include "game/core/tools/monster_ctrl.h"

#include <glm/glm.hpp>

#include <string>

namespace eng {
class Animation;
class Collider;
class GameObject;
} // namespace eng

class SharkCtrl : public MonsterCtrl {
public:
    enum class state { swim = 0, attack = 1, bite = 2, goback = 3 };

    static constexpr float SharkHt = -0.298828125f; // swimming height
    static constexpr float SPEED = 2.0f;            // units a second
    static constexpr float CORNER = 40.0f;          // the patrol square's corners at x, z = ±40
    static constexpr float JUMP = 1.55f;            // forward leap when it takes up its patrol again
    // English: "The shark is attacking!"
    static constexpr const char* WARNING = "鲨鱼攻击了！";

    // Set by the template: where the life bar hangs, the body collider (switched on while
    // it can be struck), the splinter effect's template.
    eng::WeakRef<eng::GameObject> LifeBarPoint;
    eng::WeakRef<eng::Collider> Body;
    // The trigger volume at its snout: on only while it is sent against the raft (its
    // contacts count only then), so the idle patrol costs the physics nothing.
    eng::WeakRef<eng::Collider> Trigger;
    std::string PfbParticleChips;

    int MaxHP = 0;
    float ATKTime = 0.0f; // seconds from the first contact until the bite destroys its target

    eng::Event<int, int> OnHPChange; // (hit points left, maximum)
    eng::Event<> OnDeath;            // beaten: the life bar goes

    // The castaway it is sent against (the raft controller's PlayerTrans).
    void SetTarget(eng::GameObject* castaway) { mTarget = castaway; }
    // Takes the record values: MaxHP = hp, ATKTime = time × 30 / atk (atk below 1 counts as 1).
    void Setup(const Monster& m);
    // Seeds where the sharks made after the call start their patrol (tests); 0: random.
    static void SetSeed(unsigned seed) { sSeed = seed; }

    void Awake() override;
    void Start() override;
    void Update() override;

    void Attack();
    void TriggerEnter(eng::GameObject& other);
    void UnderAttack(int atk) override;
    void AddXP();
    void NewDesPos();
    void Swim();

    // True while it rears or bites.
    bool IsAttacking() const { return tState == state::attack || tState == state::bite; }
    state State() const { return tState; }
    bool IsIdle() const { return tIsIdle; }
    int HP() const { return tHP; }
    int Sid() const { return mSid; }
    glm::vec3 DesPos() const { return tDesPos; }
    eng::GameObject* Target() const { return tFloor.get(); }
    static const char* StateName(state s);

private:
    void Face(const glm::vec3& dir);
    void SetBody(bool on);
    void SetTrigger(bool on);
    void Play(const char* clip);
    bool Finished(const char* clip) const;
    void DestroyParticle();
    void EndBite(); // ATKTime passed: the target goes, the shark dives

    eng::Animation* mAnim = nullptr;
    eng::WeakRef<eng::GameObject> mTarget;
    eng::WeakRef<eng::GameObject> tFloor;
    glm::vec3 mFloorPos{0.0f}; // where the target stood when the bite began
    eng::WeakRef<eng::GameObject> tParticle;
    glm::vec3 tDesPos{0.0f};
    glm::vec3 tDirection{0.0f, 0.0f, 1.0f};
    double tStartTime = 0.0;
    state tState = state::swim;
    bool tIsIdle = true;
    int tSwimStep = 0;
    int mSid = 0;
    int tHP = 0;
    bool mSetUp = false;
    static inline unsigned sSeed = 0;
};
