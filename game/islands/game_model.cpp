// Island controller: tick, tools, aiming, pick-up.
#include "game/islands/game_model.h"

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/ids/anim.h"
#include "game/core/ids/iid.h"
#include "game/core/ids/sound.h"
#include "game/core/ids/tag.h"
#include "game/core/ids/xp_event.h"
#include "game/core/state/game_store.h"
#include "game/core/state/global_define.h"
#include "game/core/tables/survival_store.h"
#include "game/core/tables/tool_store.h"
#include "game/core/tables/xp_store.h"
#include "game/core/tools/monster_ctrl.h"
#include "game/inventory/new_inv_store.h"
#include "game/ui/island/island_hud.h"
#include "game/islands/arm_right.h"
#include "game/islands/island_ctrl.h"
#include "game/islands/ore_ctrl.h"
#include "game/islands/tree_ctrl.h"
#include "game/platform/bridge/flurry_key.h"
#include "game/ui/hud/ui_life_bar.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace {
// Rays of the controller test layer 0 alone, so objects on other layers are neither hit nor in the
// way.
constexpr std::uint32_t kDefaultLayer = eng::LayerBit(0);

// What a rock gives to the pickaxe by its tag: stone, and on the richer islands coal and
// scrap from the coal and iron rocks; 0 for anything else.
int OreYield(const eng::GameObject& g) {
    // Also serves as the test for a rock: ShowProjector and Mining treat 0 as "the pickaxe does
    // nothing here".
    if (g.CompareTag(Tag::ORE)) return Iid::STONE;
    if (g.CompareTag(Tag::COAL)) return Iid::COAL;
    if (g.CompareTag(Tag::IRON)) return Iid::SCRAP;
    return 0;
}

float XP(int e) { return static_cast<float>(XPStore::GetXP(e)); }

// The tag each island tool works on; other tools (the rod) and the bare hand none.
const char* TargetTag(int iid) {
    // A null result makes UseTool empty the hand, so a new island tool needs its case here as well
    // as in OnUseTool.
    switch (iid) {
    case Iid::HAMMER:
    case Iid::SPEAR: return Tag::MONSTER;
    case Iid::AXE: return Tag::TREE;
    case Iid::PICKAXE: return Tag::ORE;
    default: return nullptr;
    }
}
} // namespace

void GameModel::Awake() {
    FlurryKey::FlurryLogEvent(FlurryKey::MISSION, FlurryKey::MISSION_ISLAND);
    // What the island HUD asks of the controller while it lives; every tick redraws the HUD.
    IslandHud::Controller& c = IslandHud::GetController();
    // The callbacks look the controller up on each call instead of holding a pointer, so a call
    // after it is gone does nothing or gives false, 0 or null.
    c.useTool = [] { return Instance() && Instance()->OnUseTool(); };
    c.pickup = [] {
        if (GameModel* gm = Instance()) gm->Pickup();
    };
    c.takeTool = [](int iid) {
        if (GameModel* gm = Instance()) gm->UseTool(iid);
    };
    c.addSurvival = [](int iid) {
        if (GameModel* gm = Instance()) gm->AddSurvival(iid);
    };
    c.drown = [](bool flag) {
        if (GameModel* gm = Instance()) gm->Drown(flag);
    };
    c.toolId = [] { return Instance() ? Instance()->toolId() : 0; };
    c.camera = [] { return Instance() ? Instance()->MainCamera.get() : nullptr; };
    OnTick.Add([] { IslandHud::Current().OnTick(); });
}

void GameModel::Start() {
    // The drains count per call, so the one-second period here sets how fast the castaway weakens.
    // The other timers start at 1.1, 1.2 and 1.3 seconds, after the first tick and apart from each
    // other.
    InvokeRepeating("Tick", 0.0f, 1.0f, [this] { Tick(); });
    InvokeRepeating("TryClearStoreBag", 1.1f, 1.0f, [] { NewInvStore::TryClearStoreBag(); });
    InvokeRepeating("ShowProjector", 1.2f, 0.5f, [this] { ShowProjector(); });
    if (GlobalDefine::IsNewPhone()) InvokeRepeating("BoatDetector", 1.3f, 0.5f, [this] { BoatDetector(); });
    // The tool chosen earlier is kept in GameStore and taken up again here, through the HUD. Other
    // values, such as 0 for a bare hand, are passed over.
    const int tool = GameStore::CurrentTool;
    if (tool == Iid::HAMMER || tool == Iid::SPEAR || tool == Iid::AXE || tool == Iid::PICKAXE)
        IslandHud::Current().ReuseTool(tool);
}

void GameModel::OnDestroy() {
    CancelInvoke();
    // The HUD's callbacks are cleared only if no other controller has become the instance;
    // otherwise the new one would lose those it set in Awake.
    if (Instance() == this || !Instance()) IslandHud::GetController() = IslandHud::Controller{};
}

// One second of island life: the clock, the drains, the death check, then OnTick for the
// listeners. Death is final, since mDead stops further ticks and the fatal tick returns before
// OnTick.
void GameModel::Tick() {
    if (mDead) return;
    ++mTicks;
    GameStore::Clock();
    GameStore::AddVP(-GameStore::FactorVP());
    GameStore::AddTP(-GameStore::FactorTP());
    // Comes after the two drains, so a value that reaches zero in this tick already costs health.
    // The causes do not add up: hungry, thirsty and drowning together still take one FactorHP.
    if (GameStore::VP() <= 0.0f || GameStore::TP() <= 0.0f || mIsDrown) GameStore::AddHP(-GameStore::FactorHP());
    if (GameStore::HP() <= 0.0f) {
        // The flag is set and the timers stopped before the listeners run, so nothing they call
        // can start a second death. Time scale 0 then freezes the scene behind the death screen.
        mDead = true;
        CancelInvoke();
        eng::Time::SetTimeScale(0.0f);
        OnDeath();
        IslandHud::Current().OnDeath();
        return;
    }
    OnTick();
}

// Casts from the camera along its view and returns the object hit within REACH. A null tag accepts
// any object; a missing camera, a miss or another tag gives nullopt. The point is written only on
// success, so callers must check the result before using it.
std::optional<eng::GameObject*> GameModel::CastTagged(const char* tag, glm::vec3* point) const {
    const eng::GameObject* cam = MainCamera.get();
    if (!cam) return std::nullopt;
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(cam->transform().position(), cam->transform().forward(), REACH, kDefaultLayer, hit))
        return std::nullopt;
    eng::GameObject* g = hit.gameObject();
    if (!g || (tag && !g->CompareTag(tag))) return std::nullopt;
    if (point) *point = hit.point;
    return g;
}

// Looks at what the camera faces and sets the state the rest works from: mHitTrans for Pickup and
// target(), mIsAutoAim for the turning in Update, the HUD's buttons and the marker. It also adds
// the TreeCtrl or OreCtrl without which Logging and Mining do nothing.
void GameModel::ShowProjector() {
    IslandHud& hud = IslandHud::Current();
    const eng::GameObject* cam = MainCamera.get();
    eng::RaycastHit hit;
    eng::GameObject* proj = Projector.get();
    const bool any = cam && eng::Physics::Raycast(cam->transform().position(), cam->transform().forward(), REACH,
                                                  kDefaultLayer, hit);
    eng::GameObject* g = any ? hit.gameObject() : nullptr;
    if (!g) {
        mIsAutoAim = false;
        mHitTrans.reset();
        hud.UpdateHolo(false);
        hud.UpOpen();
        // The marker is optional; it is hidden by scaling it to zero, here and below, and stays
        // active.
        if (proj) {
            proj->transform().SetPosition(glm::vec3(0.0f));
            proj->transform().SetLocalScale(glm::vec3(0.0f));
        }
        return;
    }
    // Must come before mHitTrans is overwritten, as it compares with the last target; looking on
    // at the same object does not call UpOpen again.
    if (g != mHitTrans.get()) hud.UpOpen();
    mHitTrans = g;
    const float sx = g->transform().lossyScale().x;
    // Height of the marker above the target, in proportion to its x scale; 0 means no marker. A
    // rock of scale 2 gets 3 * 2 = 6, a carrot of the same scale 1.
    float height = 0.0f;
    // The pickaxe's mTag is ORE alone, so coal and iron rocks would fail the plain tag comparison;
    // OreYield lets them in.
    const bool ore = mTag == Tag::ORE && OreYield(*g) != 0;
    if (!mTag.empty() && (g->CompareTag(mTag) || ore)) {
        if (mTag == Tag::TREE) {
            // Trees get their controller when first aimed at with the axe. The listener is added
            // in the same step, so each tree reports its items to the HUD once, however often it
            // is aimed at.
            if (!g->GetComponent<TreeCtrl>())
                g->AddComponent<TreeCtrl>()->OnAddItem.Add([](int iid, int n) { IslandHud::Current().AddItem(iid, n); });
            height = sx;
        } else if (ore) {
            if (!g->GetComponent<OreCtrl>()) {
                OreCtrl* o = g->AddComponent<OreCtrl>();
                // The yield is fixed here from the rock's tag, as OreCtrl is one class for stone,
                // coal and scrap.
                o->Iid = OreYield(*g);
                o->OnAddItem.Add([](int iid, int n) { IslandHud::Current().AddItem(iid, n); });
            }
            height = 3.0f * sx;
        }
        // Beasts come here too, with spear or hammer in hand: the HUD lights up and the castaway
        // turns to them, but height stays 0 and no marker shows.
        hud.UpdateHolo(true);
        mIsAutoAim = true;
    } else {
        hud.UpdateHolo(false);
        if (g->CompareTag(Tag::SOIL)) {
            hud.ShowBtnPickup();
            mIsAutoAim = true;
            height = 1.5f * sx;
        } else if (g->CompareTag(Tag::CARROT)) {
            hud.ShowBtnPickup();
            mIsAutoAim = true;
            height = 0.5f * sx;
        } else if (g->CompareTag(Tag::BOAT)) {
            // At the boat the HUD offers the trip, and the castaway is not turned towards it.
            hud.ToOpen();
            height = 4.0f * sx;
            mIsAutoAim = false;
        } else {
            mIsAutoAim = false;
        }
    }
    if (proj) {
        const bool show = GlobalDefine::IsNewPhone() && height != 0.0f;
        proj->transform().SetPosition(g->transform().position() + glm::vec3(0, height, 0));
        proj->transform().SetLocalScale(glm::vec3(show ? 1.0f : 0.0f));
    }
}

// The side arrows point at the boat while it is out of view (behind, or off the screen's edges).
void GameModel::BoatDetector() {
    IslandCtrl* ic = IslandCtrl::Current();
    const eng::GameObject* boat = ic ? ic->BoatTrans.get() : nullptr;
    const eng::GameObject* cam = MainCamera.get();
    const eng::GameObject* player = PlayerTrans.get();
    if (!boat || !cam || !player) return;
    const glm::vec3 at = boat->transform().position();
    const glm::vec3 v = UILifeBar::ViewportPoint(*cam, at);
    IslandHud& hud = IslandHud::Current();
    // The depth test is needed because a point behind the camera can still project into the 0 to 1
    // range. Points exactly on the edge count as in view.
    if (v.z > 0.0f && v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f) {
        mBoatArrow = 0;
        hud.HideMonster();
        return;
    }
    // The sign of the projection on the player's right vector gives the side; a boat straight
    // behind gives 0 and counts as right.
    const bool left = glm::dot(player->transform().right(), at - cam->transform().position()) < 0.0f;
    mBoatArrow = left ? -1 : 1;
    hud.ShowMonster(left);
}

void GameModel::Update() {
    const float dt = eng::Time::deltaTime();
    eng::GameObject* player = PlayerTrans.get();
    eng::GameObject* target = mHitTrans.get();
    // The target may have been destroyed since the last aim, half a second ago at most in normal
    // running; the weak reference then gives null and the turn is skipped.
    if (mIsAutoAim && target && player && dt > 0.0f) {
        // Turn the castaway's facing towards the target, horizontally.
        glm::vec3 f = player->transform().forward();
        glm::vec3 to = target->transform().position() - player->transform().position();
        f.y = to.y = 0.0f;
        // A target straight above or below leaves no horizontal direction, and normalizing a zero
        // vector would give NaN.
        if (glm::length(to) > 1e-3f && glm::length(f) > 1e-3f) {
            // The blend weight is the frame time, so the turn slows as it nears the target: at 50
            // frames a second each frame mixes in 2% of the wanted direction. The cap at 1 keeps a
            // long frame from overshooting.
            const glm::vec3 want = glm::normalize(glm::mix(glm::normalize(f), glm::normalize(to), std::min(1.0f, dt)));
            // With x first, yaw 0 faces +z and (1, 0, 0) gives 90 degrees. The rotation set from
            // it is yaw alone, so any pitch or roll of the player is dropped.
            const float yaw = glm::degrees(std::atan2(want.x, want.z));
            player->transform().SetRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
        }
    }
    // The left arm goes once its pick-up has played.
    if (eng::GameObject* left = ArmLeft.get(); left && left->activeSelf())
        if (auto* a = left->GetComponent<eng::Animation>(); !a || !a->isPlaying()) left->SetActive(false);
    eng::GameObject* cam = MainCamera.get();
    if (cam && !mCamKnown) {
        // The rest position is taken once, before the first shake can move the camera; read later,
        // it could include a shake's offset and the camera would drift.
        mCamStartPos = cam->transform().localPosition();
        mCamKnown = true;
    }
    if (cam && mShakeTime > 0.0f) {
        mShakeTime -= dt;
        if (mShakeTime > 0.0f) {
            // Two patterns of different period give four offsets in turn, each axis at 0 or -0.05:
            // (0, 0), (-0.05, 0), (0, -0.05), (-0.05, -0.05).
            const float a = static_cast<float>(-(eng::Time::frameCount() % 2));
            const float b = static_cast<float>(-((eng::Time::frameCount() / 2) % 2));
            cam->transform().SetLocalPosition(mCamStartPos + glm::vec3(a, b, 0.0f) * 0.05f);
        } else {
            // Runs once, in the frame the time runs out, and puts the camera back exactly.
            cam->transform().SetLocalPosition(mCamStartPos);
        }
    }
}

// Starts the arm's clip at once and the effect ACTION_DELAY later, when the blow lands. The ray is
// cast only then, so what counts is what the camera faces at that moment, not at the press.
bool GameModel::OnUseTool() {
    const double now = eng::Time::time();
    if (now - mLastAttackTime < COOLDOWN) return false;
    // The cooldown starts with a bare hand too; that press returns true but is not counted in
    // mStrokes.
    mLastAttackTime = now;
    switch (mToolID) {
    case Iid::HAMMER:
        PlayArm(Anim::LOGGING);
        Invoke("Attack", ACTION_DELAY, [this] { Attack(); });
        break;
    case Iid::SPEAR:
        PlayArm(Anim::ATTACK);
        Invoke("Attack", ACTION_DELAY, [this] { Attack(); });
        break;
    case Iid::AXE:
        PlayArm(Anim::LOGGING);
        Invoke("Logging", ACTION_DELAY, [this] { Logging(); });
        break;
    case Iid::PICKAXE:
        PlayArm(Anim::MINING);
        Invoke("Mining", ACTION_DELAY, [this] { Mining(); });
        break;
    default: return true;
    }
    ++mStrokes;
    return true;
}

void GameModel::PlayArm(const char* clip) {
    if (eng::GameObject* arm = ArmRightObj.get())
        if (ArmRight* a = arm->GetComponent<ArmRight>()) a->PlayAnim(clip);
}

std::string GameModel::armClip() const {
    const eng::GameObject* arm = ArmRightObj.get();
    const ArmRight* a = arm ? arm->GetComponent<ArmRight>() : nullptr;
    return a ? a->playing() : std::string();
}

void GameModel::PlayEffect(const std::string& templ, const glm::vec3& at) {
    if (!GlobalDefine::IsNewPhone() || templ.empty()) return;
    eng::GameObject* fx = eng::GOTools::Instantiate(templ, at);
    if (!fx) return;
    // The effect may be gone before its 1.5 seconds are over, for instance with the scene, so the
    // timer holds a weak reference.
    eng::WeakRef<eng::GameObject> ref(fx);
    Invoke("Fx", 1.5f, [this, ref] {
        if (eng::GameObject* f = ref.get()) world().Destroy(f);
    });
}

// The sound plays on a miss too; the tool's use and the XP are counted only on a hit.
void GameModel::Attack() {
    SoundManager::PlaySound(Sound::ATTACK);
    glm::vec3 at;
    auto g = CastTagged(Tag::MONSTER, &at);
    if (!g) return;
    PlayEffect(PfbParticleBlood, at);
    if (MonsterCtrl* m = (*g)->GetComponent<MonsterCtrl>()) m->UnderAttack(mATK);
    IslandHud& hud = IslandHud::Current();
    // A true result from the HUD's UseTool means the hand must be emptied, and UseTool(0) does
    // that. Logging and Mining follow the same rule.
    if (hud.UseTool()) UseTool(0);
    hud.AddXP(XP(XPEvent::ATTACK));
}

void GameModel::Logging() {
    SoundManager::PlaySound(Sound::ATTACK);
    glm::vec3 at;
    auto g = CastTagged(Tag::TREE, &at);
    if (!g) return;
    TreeCtrl* tree = (*g)->GetComponent<TreeCtrl>();
    // The controller comes from ShowProjector, which runs twice a second; a tree not yet aimed at
    // with the axe takes no blow and costs no use.
    if (!tree) return;
    const eng::GameObject* p = PlayerTrans.get();
    // The tree is told which way the castaway faces; without a player the direction is +z.
    tree->Logging(p ? p->transform().forward() : glm::vec3(0, 0, 1));
    PlayEffect(PfbParticleChips, at);
    IslandHud& hud = IslandHud::Current();
    if (hud.UseTool()) UseTool(0);
    hud.AddXP(XP(XPEvent::USE));
}

void GameModel::Mining() {
    SoundManager::PlaySound(Sound::ATTACK);
    glm::vec3 at;
    // Cast without a tag because three tags count as rock; OreYield sorts out the rest on the next
    // line.
    auto g = CastTagged(nullptr, &at);
    if (!g || !OreYield(**g)) return;
    OreCtrl* ore = (*g)->GetComponent<OreCtrl>();
    if (!ore) return;
    ore->Mining();
    PlayEffect(PfbParticleSpark, at);
    IslandHud& hud = IslandHud::Current();
    if (hud.UseTool()) UseTool(0);
    hud.AddXP(XP(XPEvent::USE));
}

// Works on the target of the last aim, not on a new ray, so it takes what the button was shown
// for. Anything but soil or a carrot leaves the scene as it is and only hides the button.
void GameModel::Pickup() {
    IslandHud& hud = IslandHud::Current();
    eng::GameObject* t = mHitTrans.get();
    int yield = 0;
    if (t && t->CompareTag(Tag::SOIL)) yield = Iid::SOIL;
    else if (t && t->CompareTag(Tag::CARROT)) yield = Iid::CARROT;
    if (yield) {
        if (eng::GameObject* left = ArmLeft.get()) {
            // The arm must be active before its clip starts; Update hides it once the clip is
            // over.
            left->SetActive(true);
            if (auto* a = left->GetComponent<eng::Animation>()) a->Play(Anim::PICKUP);
        }
        world().Destroy(t);
        hud.AddItem(yield, 1);
        hud.AddXP(XP(XPEvent::PICKUP));
        mHitTrans.reset();
    }
    hud.HideBtnPickup();
}

// Puts a tool in the hand, or empties it for any id TargetTag does not know, 0 included. The old
// model goes first, so two never hang on the hand point.
void GameModel::UseTool(int iid) {
    if (eng::GameObject* old = mToolsGO.get()) world().Destroy(old);
    mToolsGO.reset();
    const char* tag = TargetTag(iid);
    mToolID = tag ? iid : 0;
    mTag = tag ? tag : "";
    // Kept outside the scene's objects so that Start can take the tool up again; an emptied hand
    // is stored as 0.
    GameStore::CurrentTool = mToolID;
    if (!tag) return;
    PlayArm(iid == Iid::SPEAR ? Anim::USE : Anim::COLLECT);
    const BTool* tool = ToolStore::GetTool(iid);
    // Attack reads this when the blow lands; a tool missing from the table does no damage.
    mATK = tool ? tool->atk : 0;
    eng::GameObject* hand = ArmRightPoint.get();
    if (!hand) return;
    auto it = PfbTools.find(iid);
    if (it == PfbTools.end()) {
        eng::Log::Warning("Tool : " + std::to_string(iid) + " doesn't exist !");
        if (PfbTools.empty()) return;
        // A tool without a model of its own borrows the entry with the lowest id; the tool itself
        // still works by its own id and tag.
        it = PfbTools.begin();
    }
    // The poses are written in degrees, while glm's quaternion takes radians.
    const glm::quat rot = glm::quat(glm::radians(it->second.rotation));
    if (eng::GameObject* model = eng::GOTools::AddChild(hand, it->second.name, it->second.position, rot)) {
        // The model takes the hand's layer, so cameras and rays that select by layer treat both
        // alike.
        model->SetLayerRecursively(hand->layer());
        mToolsGO = model;
    }
}

void GameModel::AddSurvival(int iid) {
    if (const Survival* s = SurvivalStore::GetSurvaival(iid)) {
        GameStore::AddHP(static_cast<float>(s->health));
        GameStore::AddTP(static_cast<float>(s->drink));
        GameStore::AddVP(static_cast<float>(s->satiation));
    }
    // Redraws the HUD at once instead of at the next tick, also for an id that is not in the
    // table.
    OnTick();
}

void GameModel::OnAttack(int atk) {
    // Update plays the shake and counts this down; another hit during it starts the 0.2 seconds
    // again.
    mShakeTime = 0.2f;
    SoundManager::PlaySound(Sound::UNDER_ATTACK);
    IslandHud::Current().AddHP(static_cast<float>(-atk));
}
