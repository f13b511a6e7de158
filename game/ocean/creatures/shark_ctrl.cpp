// The shark's patrol, its attack on the raft, its bite and its defeat.
#include "game/ocean/creatures/shark_ctrl.h"

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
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
#include "game/core/state/global_define.h"
#include "game/core/tables/monster_store.h"
#include "game/core/tables/xp_store.h"
#include "game/platform/bridge/flurry_key.h"
#include "game/raft/build/build_mode.h"
#include "game/raft/build/build_rules.h"
#include "game/raft/stct_ctrl.h"
#include "game/ui/hub/ui_hub.h"

#include <algorithm>
#include <random>

namespace {
// A structure counts as moved when it stands this far from where it was bitten.
constexpr float kMovedSq = 0.01f;

// Gives the patrol square's corners at swimming height in the order (40, 40), (40, -40), (-40,
// -40), (-40, 40) for x and z; step 3 and other values share the last one.
glm::vec3 Corner(int step) {
    const float c = SharkCtrl::CORNER, h = SharkCtrl::SharkHt;
    switch (step) {
    case 0: return {c, h, c};
    case 1: return {c, h, -c};
    case 2: return {-c, h, -c};
    default: return {-c, h, c};
    }
}
} // namespace

const char* SharkCtrl::StateName(state s) {
    switch (s) {
    case state::swim: return "swim";
    case state::attack: return "attack";
    case state::bite: return "bite";
    case state::goback: return "goback";
    }
    return "swim";
}

// More attack means less time to save the target: time 2 and atk 3 give 2 × 30 / 3 = 20 seconds.
// Counting atk below 1 as 1 keeps the division away from zero and from negative times.
void SharkCtrl::Setup(const Monster& m) {
    MaxHP = m.hp;
    const int atk = m.atk < 1 ? 1 : m.atk;
    if (m.atk < 1) eng::Log::Warning("SharkCtrl : monster atk " + std::to_string(m.atk) + " below 1 ; counted as 1");
    ATKTime = m.time * 30.0f / static_cast<float>(atk);
    mSetUp = true;
}

void SharkCtrl::Awake() { mAnim = gameObject().GetComponent<eng::Animation>(); }

void SharkCtrl::Start() {
    // A Setup made before Start wins; otherwise the table's record is used.
    if (!mSetUp) Setup(MonsterStore::GetMonster(0, Iid::SHARK));
    std::mt19937 random{sSeed ? sSeed : std::random_device{}()};
    const float z = std::uniform_real_distribution<float>(-CORNER, CORNER)(random);
    // Starts on the x = 40 edge, so the first leg to corner 0 runs along that edge.
    transform().SetPosition({CORNER, SharkHt, z});
    tHP = MaxHP;
    tState = state::swim;
    tIsIdle = true;
    tSwimStep = 0;
    SetBody(false);
    SetTrigger(false);
    Play("swim");
    NewDesPos();
}

void SharkCtrl::Face(const glm::vec3& dir) {
    // A direction of almost no length names no heading, so the old rotation stays.
    if (glm::dot(dir, dir) < 1e-10f) return;
    transform().LookAt(transform().position() + dir);
}

void SharkCtrl::SetBody(bool on) {
    if (eng::Collider* c = Body.get()) c->SetEnabled(on);
}

void SharkCtrl::SetTrigger(bool on) {
    if (eng::Collider* c = Trigger.get()) c->SetEnabled(on);
}

void SharkCtrl::Play(const char* clip) {
    if (!mAnim) return;
    mAnim->Stop(clip); // from its start
    mAnim->Play(clip);
}

// A shark without an animation counts as finished at once, otherwise attack and goback would never
// end.
bool SharkCtrl::Finished(const char* clip) const { return !mAnim || !mAnim->IsPlaying(clip); }

// The step advances when a corner is chosen, not when it is reached. A shark called away on its
// way to corner 1 therefore goes on to corner 2 afterwards.
void SharkCtrl::NewDesPos() {
    tDesPos = Corner(tSwimStep);
    tSwimStep = (tSwimStep + 1) % 4;
    const glm::vec3 d = tDesPos - transform().position();
    // Normalising a zero vector would give NaN, hence the fixed direction when it already stands
    // on the corner.
    tDirection = glm::dot(d, d) > 1e-10f ? glm::normalize(d) : glm::vec3(0, 0, 1);
    Face(tDirection);
}

void SharkCtrl::Swim() {
    const glm::vec3 d = tDesPos - transform().position();
    // Arrival means within 0.1 units. With 0.15 left and a frame of 0.1 seconds, the step of 0.2
    // is cut to 0.15.
    if (glm::dot(d, d) > 0.01f) {
        // Never past the destination in one step (a long frame).
        const float step = std::min(SPEED * eng::Time::deltaTime(), glm::length(d));
        transform().Translate(tDirection * step);
    } else {
        NewDesPos();
    }
}

// Leaves tState alone: Swim carries the shark to the spot, and TriggerEnter starts the bite. The
// castaway's position is read once and not followed. Without a target the shark's own position
// serves, and Swim soon turns to the next corner.
void SharkCtrl::Attack() {
    tIsIdle = false;
    SetTrigger(true);
    glm::vec3 to = transform().position();
    if (eng::GameObject* p = mTarget.get()) to = p->transform().position();
    tDesPos = {to.x, SharkHt, to.z};
    const glm::vec3 d = tDesPos - transform().position();
    tDirection = glm::dot(d, d) > 1e-10f ? glm::normalize(d) : glm::vec3(0, 0, 1);
    Face(tDirection);
    tHP = MaxHP;
}

// Contacts count only between Attack and the end of a bite. A floor tile or net stops the shark
// and becomes the target, while walls, windows, doors and rails are removed without a change of
// state, so it swims on.
void SharkCtrl::TriggerEnter(eng::GameObject& other) {
    if (tIsIdle) return;
    if (!other.CompareTag(Tag::STCT) && !other.CompareTag(Tag::STCT_OPEN)) return;
    eng::GameObject* s = BuildRules::StructureOf(&other);
    const StctCtrl* ctrl = s ? s->GetComponent<StctCtrl>() : nullptr;
    if (!ctrl) return;
    BuildMode* bm = BuildMode::Instance();
    if (bm && bm->Hand() == s) return; // the structure in the builder's hand is not on the raft
    const int k = Sid::ToSid(ctrl->Iid);
    if (k == Sid::BASE || k == Sid::ITEM_NET) {
        const glm::vec3 at = s->transform().position();
        transform().LookAt({at.x, SharkHt, at.z});
        mSid = k;
        tFloor = s;
        // EndBite compares this with the target's later position to notice a move.
        mFloorPos = at;
        tState = state::attack;
        SetBody(true);
        Play("attack");
        // The clock starts at the contact, so rearing uses up part of ATKTime.
        tStartTime = eng::Time::time();
    } else if (k == Sid::WINDOW || k == Sid::DOOR || k == Sid::WALL || k == Sid::RAIL) {
        if (bm) bm->RemoveFromRaft(*s);
    }
}

void SharkCtrl::DestroyParticle() {
    if (eng::GameObject* p = tParticle.get()) eng::GOTools::Destroy(p);
    tParticle.reset();
}

// Ends a bite nobody stopped. The target is judged and removed before tFloor is cleared, and the
// idle flag and trigger go back together so that patrol contacts are ignored again.
void SharkCtrl::EndBite() {
    SetBody(false);
    tState = state::goback;
    SoundManager::MuteSound(Sound::SHARK_BITE);
    // The target may have gone meanwhile (a creature, the builder) or been moved in build
    // mode: then the shark leaves empty-jawed.
    eng::GameObject* target = tFloor.get();
    // A shift of 0.05 units (squared 0.0025) still counts as in place; one of 0.2 (0.04) does not.
    const bool there = target && !target->destroyed() && [&] {
        const glm::vec3 d = target->transform().position() - mFloorPos;
        return glm::dot(d, d) < kMovedSq;
    }();
    BuildMode* bm = BuildMode::Instance();
    // A structure in the builder's hand is spared even if it has not moved yet.
    if (there && bm && bm->Hand() != target) {
        if (mSid == Sid::ITEM_NET) bm->RemoveFromRaft(*target);
        else if (mSid == Sid::BASE) bm->DeleteFloor(*target);
    } else if (target || mSid) {
        eng::Log::Info("SharkCtrl : the bitten structure is gone or was moved ; nothing destroyed");
    }
    tFloor.reset();
    Play("goback");
    UIHub::Current().HideWarning();
    tIsIdle = true;
    SetTrigger(false);
    OnDeath.Invoke(); // the life bar goes as the shark dives away
}

// TriggerEnter leads from swim to attack, the end of the rearing clip to bite, EndBite or a defeat
// in UnderAttack to goback, and the end of the dive clip back to swim.
void SharkCtrl::Update() {
    switch (tState) {
    case state::swim: Swim(); break;
    case state::attack:
        if (Finished("attack")) {
            tState = state::bite;
            Play("bite");
            SoundManager::PlaySound(Sound::SHARK_BITE);
            UIHub::Current().ShowWarning(WARNING);
            // Tells listeners the hit points before the first blow lands.
            OnHPChange.Invoke(tHP, MaxHP);
        }
        break;
    case state::bite:
        if (GlobalDefine::IsNewPhone() && !tParticle && !PfbParticleChips.empty())
            if (eng::GameObject* floor = tFloor.get())
                tParticle = eng::GOTools::AddChild(floor, PfbParticleChips, {0.0f, 0.2f, 0.0f});
        if (eng::Time::time() - tStartTime > ATKTime) EndBite();
        break;
    case state::goback:
        // Both ways out of a bite pass through goback, so the splinters are cleared here for
        // either.
        DestroyParticle();
        if (!Finished("goback")) {
            // SharkHt is negative, so this upward vector moves the shark down, at about 1.5 units
            // a second.
            transform().Translate(glm::vec3(0, 1, 0) * (SharkHt * 5.0f * eng::Time::deltaTime()));
        } else {
            tState = state::swim;
            transform().Translate(transform().forward() * JUMP);
            Play("swim");
            // Chosen after the leap, because the direction is worked out from the current
            // position; the corner lies at SharkHt, so the new heading also leads up from the
            // dive.
            NewDesPos();
        }
        break;
    }
}

void SharkCtrl::UnderAttack(int atk) {
    // Blows while it rears, swims or dives are ignored, and a defeat cannot be counted twice.
    if (tState != state::bite || tHP <= 0) return;
    tHP -= atk;
    // Listeners can get a value below zero: 10 hit points less a blow of 15 reports -5.
    OnHPChange.Invoke(tHP, MaxHP);
    if (tHP > 0) return;
    FlurryKey::FlurryLogEvent(FlurryKey::MISSION, FlurryKey::MISSION_DEFEAT);
    // Leaving bite here keeps EndBite from running, so the bitten structure survives.
    tState = state::goback;
    SoundManager::MuteSound(Sound::SHARK_BITE);
    Play("goback");
    UIHub::Current().HideWarning();
    // The experience follows two seconds after the defeat, while the meat is given at once.
    Invoke("AddXP", 2.0f, [this] { AddXP(); });
    UIHub::Current().AddItem(Iid::MEAT, 1);
    tIsIdle = true;
    tFloor.reset();
    SetBody(false);
    SetTrigger(false);
    OnDeath.Invoke();
}

void SharkCtrl::AddXP() {
    if (GameManager* gm = GameManager::Instance()) gm->AddXP(static_cast<float>(XPStore::GetXP(XPEvent::DEFEAT)));
}
