// Sea chart rules and the voyage.
#include "game/islands/sea_chart.h"

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/core/guide/novice_guide.h"
#include "game/core/ids/scene.h"
#include "game/core/state/game_store.h"
#include "game/core/tables/island_store.h"
#include "game/islands/bezier.h"
#include "game/islands/ui_explore.h"
#include "game/ui/text/texts.h"

#include <array>

namespace {
// Decides whether a trip may start, then carries it out over the following frames. Explore asks
// Refusal, checks the power and creates a Voyage object holding the route; the Voyage moves its
// marker, waits under the cover and calls GoBack, which changes the scene. This reference is the
// one record of a running trip: Explore sets it, Current reads it, and the Voyage clears it just
// before landing.
eng::WeakRef<eng::Component> gVoyage;
}

glm::vec2 SeaChart::MapPos(int id) {
    // The raft in the lower left, the islands further out the higher their number.
    static const std::array<glm::vec2, ISLAND_COUNT> pos = {
        glm::vec2{-300, 150}, {-170, 60}, {-60, 150}, {20, 10}, {120, -110}, {240, 70}, {300, -100}};
    // An id off the chart gets the raft's place instead of reading past the array.
    return id >= 0 && id < ISLAND_COUNT ? pos[static_cast<std::size_t>(id)] : pos[0];
}

bool SeaChart::HasLanding(int id) {
    if (id == 0) return true;
    if (id < 0 || id >= ISLAND_COUNT) return false;
    const std::string scene = Scene::ISLAND + std::to_string(GameStore::IslandSceneNo(id));
    // The scene is checked first, then its trees file; without either the island cannot be landed
    // on.
    if (!eng::SceneManager::Exists(scene)) return false;
    // Every island scene places its trees from a position file.
    return eng::Assets::ReadText("/Assets/" + scene + "_Trees.txt").has_value();
}

// An empty result has two meanings, so callers who must tell "already there" from "allowed" pass
// `same`. The current island is tested before the range and level rules, and home skips the level
// and landing checks.
std::string SeaChart::Refusal(int id, bool* same) {
    if (same) *same = id == GameStore::CurrentIsland();
    if (id == GameStore::CurrentIsland()) return "";
    if (id < 0 || id >= ISLAND_COUNT) return Texts::Get(NO_ISLAND);
    if (id == 0) return "";
    // Each raft level opens two more islands: level 1 reaches 1 and 2, level 2 reaches 4. Island 5
    // at level 2 gives 4 < 5 and names level (5 + 1) / 2 = 3.
    if (2 * GameStore::RaftLevel() < id) return Texts::Format(RAFT_LOW, {std::to_string((id + 1) / 2)});
    const Island& row = IslandStore::GetIsland(id);
    if (GameStore::Level() < row.openlvl) return Texts::Format(PLAYER_LOW, {std::to_string(row.openlvl)});
    if (!HasLanding(id)) return Texts::Get(NO_ISLAND);
    return "";
}

bool SeaChart::Open(std::function<void()> onClosed) {
    // The screen records the guide's step when it shows its first-time message; without a
    // screen the step is recorded here.
    if (!OpenScreen) {
        if (!NoviceGuide::HasStep(NoviceGuide::SAIL)) NoviceGuide::AddStep(NoviceGuide::SAIL);
        return false;
    }
    // A chart already open is reused, and `onClosed` joins the handlers it has.
    if (!UIExplore::Current()) OpenScreen();
    UIExplore* chart = UIExplore::Current();
    if (chart && onClosed) chart->OnClosed.Add(std::move(onClosed));
    return chart != nullptr;
}

bool SeaChart::Explore(int id, std::string& message) {
    message.clear();
    if (Voyage::Current()) {
        message = "a voyage is under way";
        return false;
    }
    bool same = false;
    message = Refusal(id, &same);
    // Refusal is silent about the current island, so the text is supplied here; from then on an
    // empty message means the trip is allowed.
    if (same && message.empty()) message = "the castaway is there already";
    if (!message.empty()) return false;
    // Home is free and its id is not looked up in the island table.
    const int cost = id == 0 ? 0 : IslandStore::GetIsland(id).cost;
    if (GameStore::GetPower() < cost) {
        message = Texts::Get(NO_POWER);
        return false;
    }
    if (cost > 0) GameStore::UsePower(cost);
    if (!eng::World::HasCurrent()) return false;
    eng::GameObject* obj = eng::World::Current().CreateObject("Voyage");
    Voyage* v = obj->AddComponent<Voyage>();
    // The ends must be set before Start runs, since it takes the trip time from P0 and P2.
    v->IslandID = id;
    v->P0 = MapPos(GameStore::CurrentIsland());
    v->P2 = MapPos(id);
    v->P1 = Bezier::ControlPoint(v->P0, v->P2);
    gVoyage = eng::WeakRef<eng::Component>(v);
    return true;
}

void SeaChart::GoBack(int id) {
    if (id != 0) GameStore::LoadIsland(id);
    else GameStore::ReturnHome();
}

Voyage* Voyage::Current() { return static_cast<Voyage*>(gVoyage.get()); }

void Voyage::Start() {
    const float seconds = Bezier::TripSeconds(P0, P2);
    // mT runs from 0 to 1 over the trip: 4 seconds give a rate of 0.25 and mT = 0.5 after two.
    // With a zero rate mT would never grow, hence the jump past 1 below.
    mRate = seconds > 0.0f ? 1.0f / seconds : 0.0f;
    mMarker = P0;
    if (mRate == 0.0f) mT = 1.01f; // the same place: arrived at once
}

void Voyage::Update() {
    if (!mCovered) {
        if (mT <= 1.0f) {
            mT += eng::Time::unscaledDeltaTime() * mRate;
            // mT may overshoot 1 on the last step, so the curve is read at 1 at most.
            mMarker = Bezier::Point(std::min(mT, 1.0f), P0, P1, P2);
            return;
        }
        mMarker = P2;
        mCovered = true;
        mCoverAt = eng::Time::unscaledTime();
        return;
    }
    if (eng::Time::unscaledTime() - mCoverAt >= COVER_SECONDS) {
        // The id is copied out before the object is destroyed, and the reference is cleared before
        // the scene changes, so Current is already null when GoBack runs.
        const int id = IslandID;
        world().Destroy(&gameObject());
        gVoyage.reset();
        SeaChart::GoBack(id);
    }
}
