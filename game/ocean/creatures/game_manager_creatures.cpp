// The raft controller's creature operations: making the shark and the octopus when play
// starts, the daily attack schedule, sending either creature, and the side arrow that
// points to an attacking creature out of view.
#include "game/core/flow/game_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/core/ids/iid.h"
#include "game/core/state/game_store.h"
#include "game/core/tables/monster_store.h"
#include "game/ocean/creatures/attack_schedule.h"
#include "game/ocean/creatures/octopus_ctrl.h"
#include "game/ocean/creatures/shark_ctrl.h"
#include "game/platform/bridge/flurry_key.h"
#include "game/ui/hub/ui_hub.h"

namespace {
// English: "The shark is coming!" / "The octopus is coming!"
constexpr const char* kSharkHint = "鲨鱼来了 !";
constexpr const char* kOctopusHint = "章鱼来了 !";
// Seconds between sending a creature and showing its hint.
constexpr float kHintDelay = 4.0f;

SharkCtrl* SharkOf(const eng::WeakRef<eng::GameObject>& g) { return g ? g->GetComponent<SharkCtrl>() : nullptr; }
OctopusCtrl* OctopusOf(const eng::WeakRef<eng::GameObject>& g) { return g ? g->GetComponent<OctopusCtrl>() : nullptr; }
// The hub's bar (it lives as long as the scene, as the creature does) hears the creature.
void Bar(LifeBarView* bar, eng::Event<int, int>& onHPChange, eng::Event<>& onDeath) {
    // Without a bar nothing is subscribed, and the creature's events go on without it.
    if (!bar) return;
    onHPChange.Add([bar](int hp, int maxHP) { bar->OnHPChange(static_cast<float>(hp), static_cast<float>(maxHP)); });
    onDeath.Add([bar] { bar->OnDeath(); });
}
} // namespace

// Can be called again: a creature is made only while its reference is empty and its prefab is
// named, so a living one gets no second life bar or second set of subscriptions.
void GameManager::CreateCreatures() {
    UIHub& hub = UIHub::Current();
    if (!mShark && !PfbShark.empty()) {
        if (eng::GameObject* g = eng::GOTools::Instantiate(PfbShark)) {
            mShark = g;
            if (SharkCtrl* s = g->GetComponent<SharkCtrl>()) {
                s->Setup(MonsterStore::GetMonster(0, Iid::SHARK));
                s->SetTarget(PlayerTrans.get());
                Bar(hub.CreateLifeBar(s->LifeBarPoint.get()), s->OnHPChange, s->OnDeath);
            }
        }
    }
    if (!mOctopus && !PfbOctopus.empty()) {
        if (eng::GameObject* g = eng::GOTools::Instantiate(PfbOctopus)) {
            mOctopus = g;
            if (OctopusCtrl* o = g->GetComponent<OctopusCtrl>()) {
                // Setup also sets mSetUp, which keeps a later OctopusCtrl::Start from reading the
                // table itself.
                o->Setup(MonsterStore::GetMonster(0, Iid::OCTOPUS));
                o->SetTarget(PlayerTrans.get());
                Bar(hub.CreateLifeBar(o->LifeBarPoint.get()), o->OnHPChange, o->OnDeath);
            }
        }
    }
}

void GameManager::MonsterAttack() {
    if (GameStore::HasAttack() || AttackSchedule::IsCalm()) return;
    // At 100 s into the day with v = 0.5 the window is the coming night, 200 to 320 s from now,
    // and t = 0.5 gives a delay of 260 s. With v = 0.9 the window is the rest of the daylight, 0
    // to 200 s, and the delay is 100 s.
    const AttackSchedule::Plan plan =
        AttackSchedule::Draw(GameStore::PresentTime(), GameStore::IsNight(), GameStore::Stage(), AttackSchedule::Random());
    if (!plan.mark) return; // a quiet night: the next start or day draws again
    const float delay = static_cast<float>(plan.delay);
    if (plan.who == AttackSchedule::kind::octopus) Invoke("OctopusAttack", delay, [this] { OctopusAttack(); });
    else if (plan.who == AttackSchedule::kind::shark) Invoke("SharkAttack", delay, [this] { SharkAttack(); });
    // The day is marked when the attack is scheduled, not when it happens, so a second call that
    // day cannot queue another. A stage 1 plan names no creature but is marked as well.
    GameStore::Attack();
}

// Reached from the delayed call and from the console. The mission event is logged even when there
// is no shark to send.
void GameManager::SharkAttack() {
    FlurryKey::FlurryLogEvent(FlurryKey::MISSION, FlurryKey::MISSION_SHARK);
    SharkCtrl* s = SharkOf(mShark);
    if (!s) {
        eng::Log::Warning("GameManager : SharkAttack : there is no shark in this scene");
        return;
    }
    s->Attack();
    Invoke("SharkHint", kHintDelay, [] { UIHub::Current().ShowHint(kSharkHint); });
}

void GameManager::OctopusAttack() {
    OctopusCtrl* o = OctopusOf(mOctopus);
    if (!o) {
        eng::Log::Warning("GameManager : OctopusAttack : there is no octopus in this scene");
        return;
    }
    o->Attack();
    Invoke("OctopusHint", kHintDelay, [] { UIHub::Current().ShowHint(kOctopusHint); });
}

// Shows the side arrow for one creature at a time; the shark wins when both attack. Without an
// attacker or a camera the arrow is hidden.
void GameManager::MonsterDetector() {
    UIHub& hub = UIHub::Current();
    eng::GameObject* target = nullptr;
    if (SharkCtrl* s = SharkOf(mShark); s && s->IsAttacking()) target = mShark.get();
    else if (OctopusCtrl* o = OctopusOf(mOctopus); o && o->IsAttacking()) target = mOctopus.get();
    eng::GameObject* camObj = MainCamTrans.get();
    const eng::Camera* cam = camObj ? camObj->GetComponent<eng::Camera>() : nullptr;
    if (!target || !cam) {
        hub.HideMonster();
        return;
    }
    const glm::vec3 at = target->transform().position();
    const glm::vec3 d = at - camObj->transform().position();
    const glm::ivec2 win = eng::Input::WindowSize();
    // The fixed ratio stands in while the window has no height, which would otherwise divide by
    // zero.
    const float aspect = win.y > 0 ? static_cast<float>(win.x) / static_cast<float>(win.y) : 800.0f / 480.0f;
    const glm::vec4 clip = cam->ProjectionMatrix(aspect) * cam->ViewMatrix() * glm::vec4(at, 1.0f);
    bool inView = false;
    // Dividing by a w of zero or below would fail or mirror a point behind the camera into the
    // picture.
    if (clip.w > 1e-6f) {
        // Maps -1..1 to 0..1: a clip ratio of 0 becomes 0.5, the middle, and 1.2 becomes 1.1, out
        // of view.
        const glm::vec2 v = glm::vec2(clip) / clip.w * 0.5f + 0.5f;
        inView = v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f;
    }
    if (inView && glm::dot(camObj->transform().forward(), d) > 0.0f) {
        hub.HideMonster();
        return;
    }
    const eng::GameObject* player = PlayerTrans.get();
    const glm::vec3 right = player ? player->transform().right() : camObj->transform().right();
    // True means the creature is on the left: 3 units against the right vector give a dot product
    // of -3.
    hub.ShowMonster(glm::dot(right, d) < 0.0f);
}
