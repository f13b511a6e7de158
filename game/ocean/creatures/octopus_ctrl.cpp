// The octopus's rise, its hold on the raft, its blows and its death.
#include "game/ocean/creatures/octopus_ctrl.h"

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/core/ids/iid.h"
#include "game/core/ids/sid.h"
#include "game/core/ids/sound.h"
#include "game/core/ids/tag.h"
#include "game/core/ids/xp_event.h"
#include "game/core/tables/monster_store.h"
#include "game/core/tables/xp_store.h"
#include "game/raft/build/build_mode.h"
#include "game/raft/build/build_rules.h"
#include "game/raft/grid_store.h"
#include "game/raft/stct_ctrl.h"
#include "game/ui/hub/ui_hub.h"

#include <algorithm>

// Runs the octopus as a state machine that Update steps each frame. Attack places it below the
// water in `appear`; it rises, plays `up`, then fights in `attack` until UnderAttack kills it or
// the castaway has stayed away too long, and `dead` sinks it back to DEPTH. TriggerEnter gathers
// the floor tiles it touches in mBaseList: giving up deletes them, being killed releases them.
// Body is enabled only for the fight, while Trigger stays on from Attack until the dive is over.
const char* OctopusCtrl::StateName(state s) {
    switch (s) {
    case state::up: return "up";
    case state::attack: return "attack";
    case state::dead: return "dead";
    case state::appear: return "appear";
    }
    return "dead";
}

// Leaves mHP alone: Start and Attack copy it from MaxHP, so new values count from the next of
// those.
void OctopusCtrl::Setup(const Monster& m) {
    MaxHP = m.hp;
    ATK = m.atk;
    mSetUp = true;
}

void OctopusCtrl::Awake() { mAnim = gameObject().GetComponent<eng::Animation>(); }

// Leaves it resting at DEPTH in `dead`, where Update has nothing to do until Attack. It must run
// before Attack, since it would reset an attack already begun.
void OctopusCtrl::Start() {
    if (!mSetUp) Setup(MonsterStore::GetMonster(0, Iid::OCTOPUS));
    transform().SetPosition({0.0f, DEPTH, 0.0f});
    mBaseList.clear();
    mState = state::dead;
    mDuration = 0.0f;
    mHP = MaxHP;
    SetBody(false);
    if (eng::Collider* c = Trigger.get()) c->SetEnabled(false);
}

void OctopusCtrl::SetBody(bool on) {
    if (eng::Collider* c = Body.get()) c->SetEnabled(on);
}

void OctopusCtrl::Play(const char* clip) {
    if (!mAnim) return;
    mAnim->Stop(clip); // from its start
    mAnim->Play(clip);
}

// Works from any state: health, time away and gripped tiles all start afresh.
void OctopusCtrl::Attack() {
    mState = state::appear;
    mHP = MaxHP;
    mDuration = 0.0f;
    mBaseList.clear();
    if (eng::Collider* c = Trigger.get()) c->SetEnabled(true);
    const eng::GameObject* p = mTarget.get();
    const glm::vec3 castaway = p ? p->transform().position() : glm::vec3(0.0f);
    transform().SetPosition(GridStore::GetOctopusPos(castaway) + glm::vec3(0.0f, DEPTH, 0.0f));
    // It faces the raft along the axis of the diagonal quarter the castaway is in.
    const glm::vec3 d = castaway - transform().position();
    // d = (5, _, 2) has x > z and a positive sum, so it faces +x; (1, _, -4) faces -z; (-4, _, 1)
    // faces -x; (1, _, 4) faces +z. Equal x and z fall to the second line, so a zero d gives -x.
    if (d.x > d.z) mStartForward = d.x + d.z > 0.0f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, -1);
    else mStartForward = d.x + d.z <= 0.0f ? glm::vec3(-1, 0, 0) : glm::vec3(0, 0, 1);
    transform().LookAt(transform().position() + mStartForward);
    if (mAnim) mAnim->Stop();
}

void OctopusCtrl::TriggerEnter(eng::GameObject& other) {
    if (!other.CompareTag(Tag::STCT) && !other.CompareTag(Tag::STCT_OPEN)) return;
    eng::GameObject* s = BuildRules::StructureOf(&other);
    const StctCtrl* ctrl = s ? s->GetComponent<StctCtrl>() : nullptr;
    if (!ctrl) return;
    // Without a BuildMode floor tiles are still gripped, but nothing is taken off the raft.
    BuildMode* bm = BuildMode::Instance();
    if (bm && bm->Hand() == s) return; // in the builder's hand, not on the raft
    const int k = Sid::ToSid(ctrl->Iid);
    if (k == Sid::BASE) {
        // Each tile once, however often its pieces touch the body.
        const bool held = std::any_of(mBaseList.begin(), mBaseList.end(),
                                      [s](const eng::WeakRef<eng::GameObject>& t) { return t.get() == s; });
        if (!held) mBaseList.emplace_back(s);
    } else if (k == Sid::ITEM_NET) {
        // A net is torn off in one of two draws. The draw comes before the test of bm, so it uses
        // up a random number either way.
        if (std::uniform_int_distribution<int>(0, 1)(mRandom) == 1 && bm) bm->RemoveFromRaft(*s);
    } else if (k == Sid::WINDOW || k == Sid::DOOR || k == Sid::WALL || k == Sid::RAIL) {
        if (bm) bm->RemoveFromRaft(*s);
    }
}

void OctopusCtrl::AttackFrame(float dt) {
    const eng::GameObject* target = mTarget.get();
    const glm::vec3 pos = transform().position();
    // A missing target is put far out of reach, so it counts as the castaway being away.
    const glm::vec3 p = target ? target->transform().position() - pos : glm::vec3(1e6f);
    const bool near = glm::dot(p, p) < REACH_SQ;
    if (near) {
        // Keeps its own height in the look point, so it turns without tilting.
        transform().LookAt({pos.x + p.x, pos.y, pos.z + p.z});
    } else {
        transform().LookAt(pos + mStartForward);
        // Coming back within reach does not reset this: two absences of 3 s count as 6 s. Only
        // Attack and Start clear it.
        mDuration += dt;
        if (mDuration > KEEP_AWAY) {
            // Given up: the tiles it holds go with it, the last gripped first.
            BuildMode* bm = BuildMode::Instance();
            for (auto it = mBaseList.rbegin(); it != mBaseList.rend(); ++it) {
                eng::GameObject* tile = it->get();
                if (!tile || tile->destroyed() || !bm || bm->Hand() == tile) continue;
                bm->DeleteFloor(*tile);
            }
            mBaseList.clear();
            UIHub::Current().HideWarning();
            mState = state::dead;
            Play("die");
            SetBody(false);
            OnDeath.Invoke(); // its life bar goes with it
            // Leaving here keeps the blow and idle code below from playing over the death clip.
            // This end gives neither XP nor squid.
            return;
        }
    }
    if (!mAnim) return;
    const eng::AnimationState* idle = mAnim->state("idle");
    if (idle && idle->length() > 0.0f && idle->time() >= idle->length()) {
        // One full idle cycle: a blow, which lands when the castaway is within reach.
        mAnim->Stop("idle");
        // The damage falls as the blow clip starts, not at its end. Out of reach the clip and the
        // sound still play, but nobody is hurt.
        Play(std::uniform_int_distribution<int>(0, 1)(mRandom) == 0 ? "attack" : "attack_02");
        if (near) {
            ++mStrikes;
            if (GameManager* gm = GameManager::Instance()) gm->Injure(static_cast<float>(-ATK));
        }
        SoundManager::PlaySound(Sound::OCTOPUS_ATTACK);
    }
    // Once the blow clip ends, idle starts again from zero, so blows are at least one blow clip
    // and one full idle apart.
    if (!mAnim->isPlaying()) Play("idle");
}

void OctopusCtrl::Update() {
    const float dt = eng::Time::deltaTime();
    switch (mState) {
    case state::appear:
        transform().Translate({0.0f, RISE * dt, 0.0f});
        if (transform().position().y > 0.0f) {
            mState = state::up;
            Play("up");
        }
        break;
    case state::up:
        // Without an Animation the fight begins at once, but AttackFrame then only turns it and
        // counts the time away; it never strikes.
        if (!mAnim || !mAnim->IsPlaying("up")) {
            mState = state::attack;
            UIHub::Current().ShowWarning(WARNING);
            Play("idle");
            SetBody(true);
            OnHPChange.Invoke(mHP, MaxHP);
        }
        break;
    case state::attack: AttackFrame(dt); break;
    case state::dead:
        // The step is cut to the distance left: 0.1 above DEPTH with a step of 0.3 it sinks 0.1
        // and does not pass DEPTH.
        if (transform().position().y > DEPTH)
            transform().Translate({0.0f, -std::min(SINK * dt, transform().position().y - DEPTH), 0.0f});
        else if (eng::Collider* c = Trigger.get(); c && c->enabled())
            c->SetEnabled(false); // resting at the bottom of its dive
        break;
    }
}

// Hits count only during the fight. Health is not held at zero: 5 left and a hit of 8 sends -3 to
// the listeners. Being no longer in `attack` afterwards keeps the reward from being given twice.
void OctopusCtrl::UnderAttack(int atk) {
    if (mState != state::attack || mHP <= 0) return;
    mHP -= atk;
    OnHPChange.Invoke(mHP, MaxHP);
    if (mHP > 0) return;
    mState = state::dead;
    UIHub::Current().HideWarning();
    Play("die");
    // The squid is given at once, the XP two seconds later.
    Invoke("AddXP", 2.0f, [this] { AddXP(); });
    UIHub::Current().AddItem(Iid::SQUID, 1);
    SetBody(false);
    mBaseList.clear(); // the tiles it held stay
    OnDeath.Invoke();
}

void OctopusCtrl::AddXP() {
    if (GameManager* gm = GameManager::Instance()) gm->AddXP(static_cast<float>(XPStore::GetXP(XPEvent::DEFEAT)));
}
