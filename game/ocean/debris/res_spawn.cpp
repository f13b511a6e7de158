// Debris spawner: drift, the deck-like draw, the band, the initial fill, special boxes.
#include "game/ocean/debris/res_spawn.h"

#include "engine/core/game_object.h"
#include "engine/core/go_tools.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "game/core/flow/game_manager.h"
#include "game/core/guide/novice_guide.h"
#include "game/core/state/game_store.h"
#include "game/core/tables/flow_store.h"
#include "game/ocean/debris/game_params.h"
#include "game/ocean/debris/res_pool.h"
#include "game/raft/grid_math.h"
#include "game/raft/grid_store.h"

#include <cmath>
#include <limits>

float ResSpawn::Now() const { return static_cast<float>(eng::Time::time()); }

// The negated test also catches NaN, so the distribution never receives an empty or invalid range;
// a is returned instead.
float ResSpawn::Uniform(float a, float b) {
    if (!(b > a)) return a;
    return std::uniform_real_distribution<float>(a, b)(mRandom);
}

// The stream settings are read before InitRes, because its first RefreshFlow derives the period
// and the band from them.
void ResSpawn::Start() {
    if (const GameParams* p = GameParams::Instance()) {
        mWidth = p->Width;
        mInterval = p->Interval;
        mDistance = p->Distance;
    } else {
        eng::Log::Warning("ResSpawn : the scene has no GameParams; the default stream is used");
    }
    if (!(mInterval > 0.0f) || !(DirftSpeed > 0.0f))
        eng::Log::Warning("ResSpawn : the deck interval and the drift speed must be positive; nothing will spawn");
    mLastSpawnTime = mLastRefreshTime = Now();
    InitRes();
}

void ResSpawn::Update() {
    if (DirftSpeed > 0.0f) transform().Translate({DirftSpeed * eng::Time::deltaTime(), 0.0f, 0.0f});
    const float now = Now();
    // At most one piece is made per frame. CreateResource restarts the timer only when it
    // succeeds, so a failed draw is tried again on the next frame.
    if (now - mLastSpawnTime > mPeriod) CreateResource(mLeft);
    if (now - mLastRefreshTime > mInterval) RefreshFlow();
}

// Builds a private copy of the stage's mix, so that drawing can use up weights without touching
// the table. The period spreads the deck over one interval: a total weight of 30 over 60 seconds
// gives 2 seconds per piece. An infinite period makes the comparison in Update false for good,
// until a later refresh finds a usable mix.
void ResSpawn::RefreshFlow() {
    const Flow& table = FlowStore::GetFlow(GameStore::Stage());
    mFlow = Flow();
    bool dropped = false;
    for (const FlowMtrl& m : table.MtrlList) {
        // A row whose weight is negative or not a number would break the draw: it is left out.
        if (!(m.weight >= 0.0f)) {
            dropped = true;
            continue;
        }
        mFlow.Add(FlowMtrl(m));
    }
    if (dropped && !mWarnedWeights) {
        mWarnedWeights = true;
        eng::Log::Warning("ResSpawn : flowmaterials rows of stage " + std::to_string(GameStore::Stage()) +
                          " with a negative weight are left out of the mix");
    }
    // An empty mix, or one whose weights are all zero, spawns nothing.
    mPeriod = (mFlow.TotalWeight > 0.0f && mInterval > 0.0f) ? mInterval / mFlow.TotalWeight
                                                              : std::numeric_limits<float>::infinity();
    mLeft = static_cast<float>(GridStore::GetBorder(GridMath::Left())) - mDistance;
    mForward = static_cast<float>(GridStore::GetBorder(GridMath::Forward())) + mWidth;
    mBack = static_cast<float>(GridStore::GetBorder(GridMath::Back())) - mWidth;
    GridStore::UpdateRightBorder(mDistance);
    mLastRefreshTime = Now();
}

// Walks the rows, taking each weight off a random number. With weights 3, 1 and 2 and a draw of
// 3.5, the first row leaves 0.5 and the second -0.5, so the second is chosen. If no row brings the
// number to zero or below, nothing spawns.
void ResSpawn::CreateResource(float x) {
    float r = Uniform(0.0f, mFlow.TotalWeight);
    FlowMtrl* chosen = nullptr;
    for (FlowMtrl& m : mFlow.MtrlList) {
        r -= m.weight;
        if (r <= 0.0f) {
            chosen = &m;
            break;
        }
    }
    if (!chosen) return;
    eng::GameObject* piece = ResPool::Reuse(chosen->mid);
    if (!piece) return;
    // A card is used up only once a piece exists. A weight of 2.5 falls to 1.5, then 0.5, and
    // stays there, so that row can still be drawn until the next refresh. mPeriod is not
    // recomputed here.
    if (chosen->weight >= 1.0f) {
        chosen->weight -= 1.0f;
        mFlow.TotalWeight -= 1.0f;
    }
    const float z = Uniform(mBack, mForward);
    const glm::vec3 at(x, SPAWN_Y, z);
    piece->transform().SetParent(&transform(), false);
    // Turns the stream position into an offset from the drifting parent: with the spawner at x 15,
    // a spawn line at -23 becomes local -38.
    piece->transform().SetLocalPosition(at - transform().position());
    const int degrees = std::uniform_int_distribution<int>(0, 359)(mRandom);
    piece->transform().SetLocalRotation(glm::angleAxis(glm::radians(static_cast<float>(degrees)), glm::vec3(0, 1, 0)));
    mLastSpawnTime = Now();
}

void ResSpawn::InitRes() {
    RefreshFlow();
    // Taken before any piece is dealt, since each draw may lower TotalWeight.
    const int n = static_cast<int>(std::nearbyint(mFlow.TotalWeight));
    // The distance the field drifts between two spawns, so the initial fill is as dense as the
    // later stream.
    const float spacing = mPeriod * DirftSpeed;
    if (NoviceGuide::IsFirst()) {
        // The guide's crate lies still off the boat's corner, the only piece to be seen.
        if (eng::GameObject* crate = ResPool::Reuse(0)) {
            // Detached from the spawner, the crate is not carried along by the drift.
            crate->transform().SetParent(nullptr, true);
            crate->transform().SetPosition({GUIDE_X, GUIDE_Y, GUIDE_Z});
            mGuidePiece = crate;
            GameManager* gm = GameManager::Instance();
            if (gm && !gm->AssetsTrans2.empty()) eng::GOTools::AddChild(crate, gm->AssetsTrans2);
        }
    } else {
        for (int i = 0; i < n; ++i) CreateResource(mLeft + mDistance * 0.5f + static_cast<float>(i) * spacing);
        // The first batch, begun half of mDistance past the spawn line, has used up weights; the
        // second needs a full deck again.
        RefreshFlow();
    }
    for (int i = 0; i < n; ++i) CreateResource(mLeft + static_cast<float>(i) * spacing);
    RefreshFlow();
    InvokeRepeating("CreateSpecialBox", BOX_PERIOD, BOX_PERIOD, [this] { CreateSpecialBox(); });
}

// A box still under the spawner is moved back to the spawn line instead of being joined by a
// second one. A box that now hangs elsewhere is left alone, and no new one is made while it
// exists.
void ResSpawn::CreateSpecialBox() {
    eng::GameObject* box = mSpecicalBox.get();
    if (box && box->destroyed()) box = nullptr;
    if (!box) {
        box = eng::GOTools::AddChild(&gameObject(), pfbSpecicalBox);
        if (!box) return; // logged
        mSpecicalBox = box;
    } else if (box->parent() != &gameObject()) {
        return; // on the hook or in a net
    }
    box->transform().SetLocalPosition(glm::vec3(mLeft, BOX_Y, 0.0f) - transform().position());
}
