// Beast behaviour: walk, run, attack, go back, die.
#include "game/islands/m_ctrl.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/ids/iid.h"
#include "game/core/ids/sound.h"
#include "game/core/ids/tag.h"
#include "game/core/tables/monster_store.h"
#include "game/islands/island_random.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

// Drives one beast as a state machine that Update runs once Init has loaded its row and start
// position. The beast patrols around that start, runs at a target inside GuardRange, attacks
// inside ATKRange and goes back when drawn beyond ChaseRange. UnderAttack only lowers health; the
// next Update finds it at zero and calls Die, and a later one destroys the object. Blows, health
// changes and death go out through OnAttack, OnHPChange and OnDeath.
void MCtrl::Init(int islandID, int iid, eng::GameObject* target) {
    const Monster& row = MonsterStore::GetMonster(islandID, iid);
    mIid = iid;
    MaxHP = std::max(1, row.hp);
    ATK = row.atk;
    ATKTime = row.time;
    mHP = MaxHP;
    mTarget = target;
    mAgent = gameObject().GetComponent<eng::NavAgent>();
    if (!mAgent) mAgent = gameObject().AddComponent<eng::NavAgent>();
    mStartPos = transform().position();
    mState = state::walk;
    mAgent->speed = WALK_SPEED;
    Play("walk");
    NewPatrolPoint();
    mInited = true;
}

bool MCtrl::IsInRange(const glm::vec3& centre, float range) const {
    const glm::vec3 p = transform().position();
    const float dx = p.x - centre.x, dz = p.z - centre.z;
    // Height is ignored, and squares are compared to avoid a root.
    return dx * dx + dz * dz < range * range;
}

void MCtrl::Play(const std::string& clip) {
    mClip = clip;
    const double now = eng::Time::time();
    // Only attack and die get a length; other clips end at once, so IsPlaying is false for them.
    mClipEnd = clip == "attack" ? now + ATTACK_CLIP : clip == "die" ? now + DIE_CLIP : now;
}

bool MCtrl::IsPlaying() const {
    return (mClip == "attack" || mClip == "die") && eng::Time::time() < mClipEnd;
}

void MCtrl::NewPatrolPoint() {
    mDesPos = mStartPos + glm::vec3(IslandRandom::Range(-PatrolRange, PatrolRange), 0.0f,
                                    IslandRandom::Range(-PatrolRange, PatrolRange));
    if (mAgent) mAgent->SetDestination(mDesPos);
}

void MCtrl::Die() {
    // The state changes before OnDeath fires, so listeners find the beast already dead and Update
    // cannot call Die twice.
    mState = state::die;
    mDeadTime = eng::Time::time();
    if (mAgent) mAgent->Stop();
    Play("die");
    gameObject().SetTag(Tag::BODY);
    if (eng::GameObject* c = ColliderTrans.get()) c->SetTag(Tag::BODY);
    OnDeath();
}

void MCtrl::Update() {
    if (!mInited) return;
    const double now = eng::Time::time();
    if (mHP <= 0 && mState != state::die) {
        Die();
        return;
    }
    eng::GameObject* target = mTarget.get();
    // Without a target this far-off point makes the range tests fail.
    const glm::vec3 targetPos = target ? target->transform().position() : glm::vec3(1e6f);
    switch (mState) {
    case state::walk:
        if (target && IsInRange(targetPos, GuardRange)) {
            mState = state::run;
            Play("run");
            if (mAgent) mAgent->speed = RUN_SPEED;
            OnHPChange(mHP, MaxHP);
            break;
        }
        if (!mAgent || mAgent->remainingDistance() < 0.1f) NewPatrolPoint();
        if (mHP < MaxHP && now > mTime) {
            mHP += 1;
            // A point gained at 12.3 sets mTime to 13, so the next comes just after 13.
            mTime = std::floor(now) + 1.0; // the next whole second: one point a second
            OnHPChange(mHP, MaxHP);
        }
        break;
    case state::run:
        if (target && IsInRange(targetPos, ATKRange)) {
            if (mAgent) mAgent->Stop();
            mState = state::attack;
            break;
        }
        if (mAgent && target) mAgent->SetDestination(targetPos);
        // Measured from the start point, not from the target, so a beast cannot be lured away
        // without end.
        if (!IsInRange(mStartPos, ChaseRange)) {
            mState = state::goback;
            if (mAgent) mAgent->SetDestination(mStartPos);
        }
        break;
    case state::attack: {
        const glm::vec3 d = targetPos - transform().position();
        // The reach is 3 units with height included, as 9 is its square.
        if (now - mLastAttackTime > ATKTime && glm::dot(d, d) < 9.0f) {
            mLastAttackTime = now;
            Play("attack");
            // The blow lands BeforeAttack later, so it falls within the clip and not at its start.
            Invoke("Attack", BeforeAttack, [this] { Attack(); });
        }
        if (d.x * d.x + d.z * d.z > 1.0f) {
            const float yaw = glm::degrees(std::atan2(d.x, d.z));
            transform().SetRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
        }
        // The extra 0.5 stops a target at the edge of the range from flipping the state every
        // frame.
        if (!IsInRange(targetPos, ATKRange + 0.5f) && !IsPlaying()) {
            mState = state::run;
            Play("run");
        }
        break;
    }
    case state::goback:
        if (IsInRange(mStartPos, 1.0f)) {
            NewPatrolPoint();
            mState = state::walk;
            if (mAgent) mAgent->speed = WALK_SPEED;
            Play("walk");
        } else if (mAgent && mAgent->isStopped()) {
            mAgent->SetDestination(mStartPos);
        }
        break;
    case state::die:
        if (!IsPlaying() || now - mDeadTime > 2.5) world().Destroy(&gameObject());
        break;
    }
}

void MCtrl::Attack() {
    // The beast may have been killed between the start of the clip and this delayed call; it then
    // deals no damage.
    if (mHP > 0) OnAttack(ATK);
    SoundManager::PlaySound(mIid == Iid::BEAR ? Sound::BEAR_ATTACK : Sound::WOLF_ATTACK);
}

void MCtrl::UnderAttack(int atk) {
    if (mState == state::die || mHP <= 0) return;
    mHP = std::max(0, mHP - atk);
    OnHPChange(mHP, MaxHP);
}
