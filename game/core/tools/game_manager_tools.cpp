// The raft controller's hand-tool operations: taking a tool in hand, swinging it (strike,
// chop, fetch sea water) on scaled time, keeping the filled cup in step with the bag, and
// lighting the crosshair when the held tool would hit.
#include "game/core/flow/game_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/state/global_define.h"
#include "game/core/guide/novice_guide.h"
#include "game/core/ids/anim.h"
#include "game/core/ids/const.h"
#include "game/core/ids/iid.h"
#include "game/core/ids/sound.h"
#include "game/core/ids/tag.h"
#include "game/core/ids/xp_event.h"
#include "game/core/player/player_move.h"
#include "game/core/tables/tool_store.h"
#include "game/core/tables/xp_store.h"
#include "game/core/tools/monster_ctrl.h"
#include "game/core/tools/tool_model.h"
#include "game/core/tools/tree_chop.h"
#include "game/inventory/new_inv_store.h"
#include "game/platform/bridge/flurry_key.h"
#include "game/ui/hub/ui_hub.h"

#include <cmath>
#include <optional>

namespace {
// A click passes through two stages: OnToolClick starts the animation and schedules Attack,
// Logging or FetchWater, and that method casts its ray when the blow lands, so the aim that counts
// is the one at the end of the delay. UseTool decides what is in hand and must run first, because
// the ToolModel on mToolsGO is what ShowHolo and IsUseCup go by. mHasWater tells an empty cup from
// a filled one, and mIsShow says whether the crosshair may light at all. Strikes, chops and the
// crosshair share CentreRay and HitTagged, so they agree on what is hit.
constexpr float kCooldown = 1.1f;      // seconds between two swings
constexpr float kStrikeDelay = 0.4f;   // the blow lands this long after the swing
constexpr float kFetchDelay = 0.6f;
constexpr float kStrikeReach = 2.0f;
constexpr float kChopReach = 1.0f;
constexpr float kFetchReach = 2.0f;
// Shorter than kFetchReach, so the light is stricter than the fetch: with water 1.9 away the
// crosshair stays dark, yet a click still fills the cup.
constexpr float kCupAimReach = 1.7f;
const std::uint32_t kDefaultLayer = eng::LayerBit(0);
const std::uint32_t kWaterAndRaft = eng::LayerBit(Const::LAYER_WATER) | eng::LayerBit(Const::BASE_LAYER); // 2064

struct Aim {
    glm::vec3 origin;
    glm::vec3 dir;
};

// The ray through the centre of the screen: along the main camera's view from its near
// plane, where a ray through a screen point starts.
std::optional<Aim> CentreRay(const eng::WeakRef<eng::GameObject>& cam) {
    const eng::GameObject* c = cam.get();
    if (!c) return std::nullopt;
    const eng::Camera* lens = c->GetComponent<eng::Camera>();
    const glm::vec3 f = c->transform().forward();
    // Reach is counted from this shifted origin, not from the eye. An object without a Camera
    // casts from its own position.
    return Aim{c->transform().position() + f * (lens ? lens->nearClip : 0.0f), f};
}

bool Cast(const Aim& aim, float reach, std::uint32_t mask, eng::RaycastHit& hit) {
    return eng::Physics::Raycast(aim.origin, aim.dir, reach, mask, hit);
}

// The first thing a ray meets among the water and the raft: the open sea is the plane at
// sea level on the water layer; colliders on those layers may come first.
bool FirstHitIsWater(const Aim& aim, float reach) {
    // A negative value means the ray does not meet the sea within reach; a real crossing is 0 or
    // more.
    float sea = -1.0f;
    // A level or rising ray has no crossing ahead of it from above, and the margin keeps the
    // division below away from zero.
    if (aim.dir.y < -1e-6f) {
        // The direction has unit length, so t is a distance. From 1.2 above the sea with dir.y
        // -0.8, t is -1.2 / -0.8 = 1.5, within both cup reaches. From below sea level t comes out
        // negative and is dropped by the next test.
        const float t = (Const::SEA_LEVEL - aim.origin.y) / aim.dir.y;
        if (t >= 0.0f && t <= reach) sea = t;
    }
    eng::RaycastHit hit;
    // A collider counts only when it is nearer than the sea plane. A raft plank in front therefore
    // answers false, even with open water within reach behind it.
    if (Cast(aim, reach, kWaterAndRaft, hit) && (sea < 0.0f || hit.distance < sea)) {
        const eng::GameObject* g = hit.gameObject();
        return g && g->layer() == Const::LAYER_WATER;
    }
    return sea >= 0.0f;
}

// The tag is tested on the one hit the cast reports, so an untagged object in front shields the
// target. The caller's hit is filled in as well, and its point places the effect.
eng::GameObject* HitTagged(const Aim& aim, float reach, std::uint32_t mask, const char* tag, eng::RaycastHit& hit) {
    if (!Cast(aim, reach, mask, hit)) return nullptr;
    eng::GameObject* g = hit.gameObject();
    return g && g->CompareTag(tag) ? g : nullptr;
}

// Each slot keeps one effect object that is moved and fired again for later blows. It is created
// on first use, or anew when the old one has been destroyed.
void PlayEffect(eng::WeakRef<eng::GameObject>& slot, const std::string& templ, const glm::vec3& at) {
    eng::GameObject* fx = slot.get();
    if (!fx || fx->destroyed()) {
        if (templ.empty()) return;
        fx = eng::GOTools::Instantiate(templ, at);
        // Stored before the null test, so a failed creation leaves the slot empty and the next
        // blow tries again.
        slot = fx;
        if (!fx) return;
    }
    fx->SetActive(true);
    fx->transform().SetPosition(at);
    if (auto* e = fx->GetComponent<eng::ParticleEmitter>()) e->Emit(16);
}
} // namespace

// An unknown iid is logged and answered with the first entry, so a caller gets null only when the
// table is empty. GetFoodPfb differs: it returns null for an unknown fid.
const GameManager::PfbTool* GameManager::GetPfbTools(int iid) const {
    for (const PfbTool& t : PfbTools)
        if (t.tools.Iid == iid) return &t;
    eng::Log::Error("Tool : " + std::to_string(iid) + " doesn't exist !");
    return PfbTools.empty() ? nullptr : &PfbTools.front();
}

const GameManager::PfbFood* GameManager::GetFoodPfb(int fid) const {
    for (const PfbFood& f : FoodList)
        if (f.food.Fid == fid) return &f;
    return nullptr;
}

void GameManager::DestoryTools() {
    if (eng::GameObject* t = mToolsGO.get()) eng::GOTools::Destroy(t);
    mToolsGO.reset();
    mFishPointTrans.reset(); // the rod's tip goes with the rod
}

// Does not remove what was held before: DestoryTools must have run, or the old model would stay on
// the hand with nothing pointing to it.
eng::GameObject* GameManager::CreateTool(int iid, const glm::vec3& rotation) {
    eng::GameObject* hand = ArmRightPointTrans.get();
    const PfbTool* pfb = GetPfbTools(iid);
    if (!hand || !pfb) return nullptr;
    eng::GameObject* tool = eng::GOTools::AddChild(hand, pfb->name, pfb->position);
    if (!tool) return nullptr;
    // A zero rotation means the template's own rotation is kept.
    if (rotation != glm::vec3(0.0f)) tool->transform().SetLocalEulerAngles(rotation);
    tool->SetLayerRecursively(hand->layer()); // seen by the first-person camera only
    ToolModel* model = tool->GetComponent<ToolModel>();
    if (!model) model = tool->AddComponent<ToolModel>();
    // This record is what later identifies the tool in hand.
    model->tools = pfb->tools;
    mToolsGO = tool;
    return tool;
}

bool GameManager::IsUseCup() const {
    const eng::GameObject* t = mToolsGO.get();
    const ToolModel* m = t ? t->GetComponent<ToolModel>() : nullptr;
    return m && m->tools.Iid == Iid::CUP;
}

void GameManager::UseTool(int iid) {
    DestoryTools();
    if (eng::GameObject* gun = HookGun.get()) gun->SetActive(false);
    mIsShow = false;
    UIHub& hub = UIHub::Current();
    const PfbTool* pfb = nullptr;
    // Searched here rather than through GetPfbTools, so an iid without an entry logs no error and
    // gets a zero rotation, not the first tool's.
    for (const PfbTool& t : PfbTools)
        if (t.tools.Iid == iid) pfb = &t;
    const glm::vec3 rotation = pfb ? pfb->rotation : glm::vec3(0.0f);
    switch (iid) {
    case Iid::HOOK:
        hub.ToUseTool(iid);
        if (eng::GameObject* gun = HookGun.get()) gun->SetActive(true);
        PlayPlayer(Anim::COLLECT);
        break;
    case Iid::HAMMER:
    case Iid::SPEAR:
    case Iid::AXE:
        mIsShow = true;
        hub.ToUseTool(iid);
        CreateTool(iid, rotation);
        PlayPlayer(iid == Iid::SPEAR ? Anim::USE : Anim::COLLECT);
        break;
    case Iid::FISHING_ROD: {
        hub.ToUseTool(iid);
        eng::GameObject* rod = CreateTool(iid, rotation);
        // The line starts at the rod's second child. A rod with fewer than two children leaves the
        // point null.
        mFishPointTrans = (rod && rod->transform().childCount() > 1) ? &rod->transform().GetChild(1)->gameObject() : nullptr;
        PlayPlayer(Anim::COLLECT);
        break;
    }
    case Iid::CUP:
        // A cup newly taken in hand is empty; OnToolClick refuses to fetch while this flag is set.
        mHasWater = false;
        mIsShow = true;
        hub.ToUseTool(iid);
        CreateTool(iid, rotation);
        PlayPlayer(Anim::COLLECT);
        break;
    default: break; // nothing in hand
    }
}

void GameManager::OnToolClick(int iid) {
    const float now = static_cast<float>(eng::Time::time());
    // After a swing at 10.0 a click at 11.0 is ignored and one at 11.2 counts. Ignored clicks do
    // not move mlastAttackTime, so rapid clicking does not lengthen the wait. The mSwings test
    // lets the first swing through even when the clock is still below 1.1.
    if (now - mlastAttackTime < kCooldown && mSwings > 0) return;
    mlastAttackTime = now;
    ++mSwings;
    switch (iid) {
    case Iid::HAMMER:
    case Iid::SPEAR: {
        const BTool* t = ToolStore::GetTool(iid);
        // The damage is fixed at the click, and Attack reads it when the blow lands 0.4 s later.
        mATK = t ? t->atk : 0;
        PlayPlayer(iid == Iid::HAMMER ? Anim::LOGGING : Anim::ATTACK);
        Invoke("Attack", kStrikeDelay, [this] { Attack(); });
        break;
    }
    case Iid::AXE:
        PlayPlayer(Anim::LOGGING);
        Invoke("Logging", kStrikeDelay, [this] { Logging(); });
        break;
    case Iid::CUP:
        if (mHasWater) break;
        PlayPlayer(Anim::FETCH);
        Invoke("FetchWater", kFetchDelay, [this] { FetchWater(); });
        break;
    default: break;
    }
}

// The sound plays on a miss too; experience, wear and blood need a hit.
void GameManager::Attack() {
    SoundManager::PlaySound(Sound::ATTACK);
    const auto aim = CentreRay(MainCamTrans);
    if (!aim) return;
    eng::RaycastHit hit;
    eng::GameObject* target = HitTagged(*aim, kStrikeReach, kDefaultLayer, Tag::MONSTER, hit);
    if (!target) return;
    if (GlobalDefine::IsNewPhone()) PlayEffect(mParticle, PfbParticleBlood, hit.point);
    ++mStrikes;
    AddXP(static_cast<float>(XPStore::GetXP(XPEvent::ATTACK)));
    // A target tagged as a monster but without a MonsterCtrl takes no damage, though the blow
    // still earns experience and wears the tool.
    if (MonsterCtrl* m = target->GetComponent<MonsterCtrl>()) m->UnderAttack(mATK);
    UIHub::Current().UseTool();
}

void GameManager::Logging() {
    SoundManager::PlaySound(Sound::ATTACK);
    const auto aim = CentreRay(MainCamTrans);
    if (!aim) return;
    eng::RaycastHit hit;
    eng::GameObject* tree = HitTagged(*aim, kChopReach, eng::kAllLayers, Tag::TREE, hit);
    if (!tree) return;
    // Calling an empty std::function throws, so the hook is tested first.
    if (TreeChop::Chop) {
        const eng::GameObject* p = PlayerTrans.get();
        TreeChop::Chop(*tree, p ? p->transform().forward() : glm::vec3(0, 0, 1));
    }
    // Only the hit point is used from here on, not the tree, which the call above may have felled.
    if (GlobalDefine::IsNewPhone()) PlayEffect(mParticleChips, PfbParticleChips, hit.point);
    UIHub::Current().UseTool();
    AddXP(static_cast<float>(XPStore::GetXP(XPEvent::USE)));
}

void GameManager::FetchWater() {
    // The player may have changed tools during the 0.6 s since the click.
    if (!IsUseCup()) return;
    // One fill needs no water in front of the camera, as long as the guide's water step is not yet
    // recorded. It is used up here, and later fills have to aim at the sea.
    const bool free = mIsFakeWater && !NoviceGuide::HasStep(NoviceGuide::WATER);
    if (free) {
        mIsFakeWater = false;
    } else {
        const auto aim = CentreRay(MainCamTrans);
        if (!aim || !FirstHitIsWater(*aim, kFetchReach)) return;
    }
    FlurryKey::FlurryLogEvent(FlurryKey::WATER, FlurryKey::WATER_GET);
    NoviceGuide::AddStep(NoviceGuide::WATER);
    SoundManager::PlaySound(Sound::COLLECT_HOOK);
    eng::GameObject* cup = mToolsGO.get();
    const PfbFood* water = GetFoodPfb(Iid::SWATER);
    eng::GameObject* hand = ArmRightPointTrans.get();
    if (cup && water && hand) {
        // The pose is read before DestoryTools takes the empty cup away, so the filled one appears
        // in exactly the same place.
        const glm::vec3 pos = cup->transform().localPosition();
        const glm::quat rot = cup->transform().localRotation();
        DestoryTools();
        if (eng::GameObject* filled = eng::GOTools::AddChild(hand, water->name, pos, rot)) {
            filled->SetLayerRecursively(hand->layer());
            FoodModel* fm = filled->GetComponent<FoodModel>();
            if (!fm) fm = filled->AddComponent<FoodModel>();
            fm->food = water->food;
            mToolsGO = filled;
        }
    }
    UIHub::Current().FetchWater();
    // Raised after the hub's call, because RefreshWater puts the hook in hand when this flag is
    // set and the bag holds no SWATER.
    mHasWater = true;
    mIsShow = false;
    if (NoviceGuide::CanShowComGuide()) ShowComArrow();
}

void GameManager::RefreshWater() {
    if (mHasWater && NewInvStore::GetBagItemNum(Iid::SWATER) <= 0) UseTool(Iid::HOOK);
}

// Uses the masks and reaches of the real blows, so a lit crosshair for hammer, spear or axe means
// a blow landing now would hit. With no tool, no camera or mIsShow off, the light is put out
// rather than left as it was.
void GameManager::ShowHolo() {
    UIHub& hub = UIHub::Current();
    const eng::GameObject* t = mToolsGO.get();
    const ToolModel* m = t ? t->GetComponent<ToolModel>() : nullptr;
    const auto aim = CentreRay(MainCamTrans);
    if (!mIsShow || !m || !aim) {
        hub.ShowHolo(false);
        return;
    }
    eng::RaycastHit hit;
    bool on = false;
    switch (m->tools.Iid) {
    case Iid::HAMMER:
    case Iid::SPEAR: on = HitTagged(*aim, kStrikeReach, kDefaultLayer, Tag::MONSTER, hit) != nullptr; break;
    case Iid::CUP: on = FirstHitIsWater(*aim, kCupAimReach); break;
    case Iid::AXE: on = HitTagged(*aim, kChopReach, eng::kAllLayers, Tag::TREE, hit) != nullptr; break;
    default: break;
    }
    hub.ShowHolo(on);
}
