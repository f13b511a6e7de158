// Raft scene controller: start-up, entry into play, schedule, vitals glue (the tick is
// in game_manager_tick.cpp).
#include "game/core/flow/game_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/state/game_store.h"
#include "game/core/state/global_define.h"
#include "game/core/ids/key.h"
#include "game/core/guide/novice_guide.h"
#include "game/core/player/player_move.h"
#include "game/core/player/view_ctrl.h"
#include "game/core/save/save_and_load.h"
#include "game/core/flow/start_game.h"
#include "game/core/ids/sound.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/tables/survival_store.h"
#include "game/core/tables/xp_store.h"
#include "game/core/ids/const.h"
#include "game/core/save/pref_text.h"
#include "game/inventory/new_inv_store.h"
#include "game/platform/bridge/platform.h"
#include "game/platform/quill_pref.h"
#include "game/raft/build/build_mode.h"
#include "game/raft/grid_store.h"
#include "game/raft/net_store.h"
#include "game/ui/hub/ui_hub.h"

#include <cmath>

void GameManager::Awake() {
    ViewCtrl::DefaultPlayer = [] {
        GameManager* gm = Instance();
        return gm ? gm->PlayerTrans.get() : nullptr;
    };
    ViewCtrl::DefaultCamera = [] {
        GameManager* gm = Instance();
        return gm ? gm->MainCamTrans.get() : nullptr;
    };
}

void GameManager::Start() {
    // 1. The grid, the saved structures, the nets' layers.
    GridStore::Init();
    SaveAndLoad::Load();
    NetStore::RevertLayer();
    InitResPool();
    // 2. Run-time state.
    ClearHook();
    InstallHubController();
    mlastAttackTime = 0.0f;
    mIsNight = false;
    mIsDrown = false;
    mIsShow = false;
    // 3. Day or night as saved; build mode starts with an empty hand on layer 0.
    SwitchTime();
    if (BuildMode* bm = BuildMode::Instance()) bm->InitBuild();
    // 4. The castaway where the last tick left it, if that is a place it can reach: the
    // square it may walk or swim in, from the sea bed to above the highest layer. Anywhere
    // else it starts on the raft where the scene puts it.
    glm::vec3 pos = SaveAndLoad::GetPos(Key::PLAYER_POS);
    const bool reachable = std::abs(pos.x) <= Const::BORDER && std::abs(pos.z) <= Const::BORDER &&
                           pos.y >= Const::SEA_LEVEL - 3.0f &&
                           pos.y <= Const::GRID_LAYER_NUM * Const::GRID_HT + 5.0f;
    if (pos != glm::vec3(0.0f) && !reachable) {
        eng::Log::Warning("GameManager : \"playerPos\" " + PrefText::PosText(pos) +
                          " is out of the raft's reach ; the castaway starts on the raft");
    } else if (pos != glm::vec3(0.0f)) {
        if (auto* p = PlayerTrans.get()) p->transform().SetPosition(pos);
    }
    // 5. The hook's rope.
    InitRope();
    // 6. Start screen, daily bonus or play (unless play was entered before the first frame).
    if (!mReady) ChooseEntry();
    // 7. The raft's edge decorations.
    if (BuildMode* bm = BuildMode::Instance()) bm->RefreshBorder();
}

void GameManager::InstallHubController() {
    UIHub::Controller& c = UIHub::GetController();
    c.owner = this;
    c.TakeTool = [this](int iid) {
        GameStore::CurrentTool = iid;
        UseTool(iid);
    };
    c.UseTool = [this](int iid) { UseTool(iid); };
    c.FirstPlay = [] { return NoviceGuide::IsFirst(); };
    c.RefreshWater = [this] { RefreshWater(); };
    c.ShowWaterArrow = [this] { ShowWaterArrow(); };
    c.ShowSpawner = [this] {
        if (auto* s = SpawnerTrans.get()) s->transform().SetLocalScale(glm::vec3(1.0f));
    };
}

void GameManager::OnDestroy() {
    // A later raft scene's controller fills them again.
    if (UIHub::GetController().owner == this) UIHub::GetController() = UIHub::Controller();
}

void GameManager::ChooseEntry() {
    UIHub& hub = UIHub::Current();
    if (Platform::CheckNetworkAccess() && Platform::GetBonusCount() >= 0 && !NoviceGuide::IsFirst() &&
        GameStore::IsLoadStart() && GameStore::Level() > 2) {
        hub.ShowStartScreen();
        hub.ShowDailyBonus();
    } else if (GameStore::IsLoadStart()) {
        hub.ShowStartScreen();
    } else {
        GameReady();
        // Entering play from an island (and every later entry without the start screen).
        if (GameStore::IsReturn()) StartGame::ShowAD();
    }
}

void GameManager::GameReady() {
    if (mReady) return;
    mReady = true;
    if (auto* cam = StartCamera.get()) world().Destroy(cam);
    if (auto* p = PlayerTrans.get()) p->SetActive(true);
    if (auto* s = SpawnerTrans.get()) s->SetActive(true);
    UIHub::Current().Init();
    if (!NoviceGuide::IsFirst()) {
        GameStart();
    } else {
        // No debris can be seen or caught during the first-play guide.
        if (auto* s = SpawnerTrans.get()) s->transform().SetLocalScale(glm::vec3(0.0f));
        UIHub::Current().StartGuide();
    }
}

void GameManager::GameStart() {
    if (mStarted) return;
    mStarted = true;
    InvokeRepeating("UpdateTime", 1.0f, 1.0f, [this] { UpdateTime(); });
    InvokeRepeating("OpenStct", 1.1f, 0.5f, [] {
        if (BuildMode* bm = BuildMode::Instance()) bm->OpenStct();
    });
    InvokeRepeating("TryClearStoreBag", 1.2f, 0.5f, [] { NewInvStore::TryClearStoreBag(); });
    if (GlobalDefine::IsNewPhone()) InvokeRepeating("ShowHolo", 1.3f, 1.0f, [this] { ShowHolo(); });
    // The creature indicator: its side arrows on capable devices, its on-screen cue on every one.
    InvokeRepeating("MonsterDetector", 1.4f, 0.5f, [this] { MonsterDetector(); });
    // The creatures, then today's attack.
    CreateCreatures();
    MonsterAttack();
    // Put back the tool held when the raft scene was last left.
    const int tool = GameStore::CurrentTool;
    if (tool == 3001 || tool == 3002 || tool == 3003) UIHub::Current().ReuseTool(tool);
    else UIHub::Current().ToCollect();
    // Back on the raft with sea water and a plank before the last water lesson: the arrow
    // to the purifier again.
    if (NoviceGuide::CanShowComGuide()) ShowComArrow();
}

void GameManager::AddVP(float vp) {
    GameStore::AddVP(vp);
    UIHub::Current().ShowVitals(GameStore::VP(), GameStore::TP(), GameStore::HP());
}

void GameManager::AddTP(float tp) {
    GameStore::AddTP(tp);
    UIHub::Current().ShowVitals(GameStore::VP(), GameStore::TP(), GameStore::HP());
}

void GameManager::AddHP(float hp) {
    GameStore::AddHP(hp);
    UIHub::Current().ShowVitals(GameStore::VP(), GameStore::TP(), GameStore::HP());
}

void GameManager::Injure(float hp) {
    SoundManager::PlaySound(Sound::UNDER_ATTACK);
    AddHP(hp);
    UIHub::Current().ShowInjure(hp);
}

void GameManager::AddSurvival(int iid) {
    const Survival* s = SurvivalStore::GetSurvaival(iid);
    if (!s) return;
    AddHP(static_cast<float>(s->health));
    AddTP(static_cast<float>(s->drink));
    AddVP(static_cast<float>(s->satiation));
}

void GameManager::AddGold(int gold) {
    const long long sum = static_cast<long long>(QuillPref::GetUserCoins()) + gold;
    if (sum < 0) return;
    QuillPref::AddCoins(gold);
    UIHub::Current().ShowGold(QuillPref::GetUserCoins());
}

void GameManager::AddXP(float xp) {
    GameStore::AddXP(xp);
    UIHub::Current().AddEXP(xp);
}

void GameManager::Jump() {
    if (auto* p = PlayerTrans.get())
        if (auto* pm = p->GetComponent<PlayerMove>()) pm->Jump();
}

void GameManager::OpenSpecialOffer() { UIHub::Current().OpenSpecialOffer(); }
