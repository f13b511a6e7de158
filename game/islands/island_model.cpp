// Beasts and day and night on an island.
#include "game/islands/island_model.h"

#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "game/core/ids/iid.h"
#include "game/core/state/game_store.h"
#include "game/core/state/global_define.h"
#include "game/core/tables/island_store.h"
#include "game/islands/game_model.h"
#include "game/islands/island_random.h"
#include "game/islands/m_ctrl.h"
#include "game/ui/island/island_hud.h"
#include "game/ui/island/ui_model.h"

#include <algorithm>

// Runs two jobs for the island scene: one spawning of beasts, and a check of day and night every
// second. Start spawns the beasts if the HUD is already there, otherwise Update keeps trying; Init
// draws a count from the island's row, Split shares it out, and Spawn builds and wires each beast.
// SwitchTime compares the store's time of day with the last one applied and calls ApplyLighting on
// its first run and at each change.
void IslandModel::Split(int k, std::size_t bearPositions, std::size_t wolfPositions, int& bears, int& wolves) {
    k = std::max(0, k);
    // Bears get half, rounded down, and wolves the rest, so a lack of bear positions is made up
    // with wolves but not the reverse: k = 5 with 1 bear and 3 wolf positions gives 1 bear and 3
    // wolves.
    bears = std::min(k / 2, static_cast<int>(bearPositions));
    wolves = std::min(k - bears, static_cast<int>(wolfPositions));
}

void IslandModel::Awake() {
    InvokeRepeating("SwitchTime", 0.0f, 1.0f, [this] { SwitchTime(); });
}

void IslandModel::Start() {
    if (eng::GameObject* s = StaticObjs.get()) s->SetActive(GlobalDefine::IsNewPhone());
    if (UIModel::Instance()) Init();
}

// The beasts wait for the island HUD (it gives them their life bars), which the "UI" scene
// beside the island brings; a scene built without it gets them after half a second.
void IslandModel::Update() {
    // The count rises only while the HUD is absent; the beasts then come on the 31st such frame.
    if (!mInited && (UIModel::Instance() || ++mWaitFrames > 30)) Init();
}

MCtrl* IslandModel::Spawn(const std::string& templ, const glm::vec3& pos, int iid) {
    eng::GameObject* g = eng::GOTools::Instantiate(templ, pos);
    if (!g) return nullptr;
    auto* agent = g->GetComponent<eng::NavAgent>();
    if (!agent) agent = g->AddComponent<eng::NavAgent>();
    agent->SetMesh(NavMesh);
    if (NavMesh && !agent->Warp(pos)) eng::Log::Warning("IslandModel : a beast's spawn point is off the island's ground");
    MCtrl* m = g->GetComponent<MCtrl>();
    if (!m) m = g->AddComponent<MCtrl>();
    // Must follow the placing above: Init takes the beast's position at this moment as the centre
    // of its patrol and chase.
    m->Init(GameStore::CurrentIsland(), iid, PlayerTrans.get());
    // The model is looked up at each blow, so a blow that lands once it is gone does nothing.
    m->OnAttack.Add([](int atk) {
        if (GameModel* gm = GameModel::Instance()) gm->OnAttack(atk);
    });
    IslandHud::Beast view;
    view.lifeBarPoint = m->LifeBarPoint.get() ? m->LifeBarPoint.get() : g;
    view.onHPChange = &m->OnHPChange;
    view.onDeath = &m->OnDeath;
    IslandHud::Current().InitMonster(view);
    mBeasts.emplace_back(g);
    return m;
}

void IslandModel::Init() {
    mInited = true;
    const Island& row = IslandStore::GetIsland(GameStore::CurrentIsland());
    const int k = IslandRandom::Range(row.min, row.max);
    int bears = 0, wolves = 0;
    Split(k, BearPos.size(), WolfPos.size(), bears, wolves);
    // Split has capped both counts by the list sizes, so these indices stay in range.
    for (int i = 0; i < wolves; ++i) Spawn(PfbWolf, WolfPos[static_cast<std::size_t>(i)], Iid::WOLF);
    for (int i = 0; i < bears; ++i) Spawn(PfbBear, BearPos[static_cast<std::size_t>(i)], Iid::BEAR);
}

void IslandModel::SwitchTime() {
    // While mFlag is false the call goes through whatever the hour, so the scene is lit at once.
    if (mFlag && mIsNight == GameStore::IsNight()) return;
    mIsNight = GameStore::IsNight();
    if (mFlag) IslandHud::Current().ShowDay();
    mFlag = true;
    ApplyLighting(mIsNight);
}

void IslandModel::ApplyLighting(bool night) {
    // Night: sun 0.5 (0.2431, 0.3647, 0.6118), the night sky, ambient grey 0.4 and, on
    // capable devices, fog (0.0667, 0.0667, 0.0667) and the night effect. Day: sun 0.6
    // (1, 0.9725, 0.8431), the day sky, ambient 0.6, no fog.
    eng::RenderSettings& rs = eng::RenderSettings::Get();
    if (eng::Light* sun = Sun.get()) {
        sun->intensity = night ? 0.5f : 0.6f;
        sun->color = night ? glm::vec3(0.2431f, 0.3647f, 0.6118f) : glm::vec3(1.0f, 0.9725f, 0.8431f);
        rs.sun = Sun;
    }
    if (night && Night) rs.skybox = Night;
    if (!night && Day) rs.skybox = Day;
    rs.ambient = glm::vec3(night ? 0.4f : 0.6f);
    const bool capable = GlobalDefine::IsNewPhone();
    rs.fog = night && capable;
    rs.fogColor = glm::vec3(0.0667f);
    rs.fogDensity = 0.02f;
    if (eng::GameObject* e = Effect.get()) e->SetActive(night && capable);
    // Runs last so that a scene can override the values set above.
    if (Lighting) Lighting(night);
}
