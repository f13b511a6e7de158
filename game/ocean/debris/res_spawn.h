// The debris spawner: the parent of every drifting piece. It drifts downstream (+x) and
// the whole field with it, drops new pieces on the spawn line upstream of the raft drawn
// from the stage's mix like cards from a deck, refreshes the mix and the band every deck
// interval, and sends a special box down the line every five minutes.
//
// The spawner is a root object without rotation: piece positions under it are offsets
// from it, and its scale (zero during the first-play opening) only hides the field.
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"
#include "game/core/tables/flow.h"

#include <cstdint>
#include <random>
#include <string>

class ResSpawn : public eng::Component {
public:
    static constexpr float SPAWN_Y = -0.17f;
    static constexpr float BOX_Y = -0.2f;
    static constexpr float BOX_PERIOD = 300.0f; // seconds between special boxes
    static constexpr float GUIDE_X = -7.5f, GUIDE_Y = -0.2f, GUIDE_Z = 3.4f;

    // Editor-set.
    std::string pfbSpecicalBox;   // template of the special box
    float DirftSpeed = 0.5f;      // units per second downstream

    void Start() override;
    void Update() override;

    void InitRes();
    void CreateResource(float x);
    void RefreshFlow();
    void CreateSpecialBox();

    // Seeds the draws of every spawner made after the call (tests); 0 = a random seed.
    static void SetSeed(std::uint32_t seed) { sSeed = seed; }

    // For the console, the state dump and tests.
    const Flow& flow() const { return mFlow; }
    float period() const { return mPeriod; }
    float left() const { return mLeft; }
    float forward() const { return mForward; }
    float back() const { return mBack; }
    eng::GameObject* specialBox() const { return mSpecicalBox.get(); }
    eng::GameObject* guidePiece() const { return mGuidePiece.get(); }
    float lastSpawnTime() const { return mLastSpawnTime; }

private:
    float Now() const;
    float Uniform(float a, float b);

    // The scene's GameParams as read at Start (the defaults, logged, without one).
    float mWidth = 6.0f, mInterval = 60.0f, mDistance = 20.0f;
    Flow mFlow;
    eng::WeakRef<eng::GameObject> mSpecicalBox;
    eng::WeakRef<eng::GameObject> mGuidePiece;
    float mLastSpawnTime = 0.0f;
    float mLastRefreshTime = 0.0f;
    float mPeriod = 0.0f;
    float mLeft = 0.0f;
    float mForward = 0.0f;
    float mBack = 0.0f;
    bool mWarnedWeights = false;
    std::mt19937 mRandom{sSeed ? sSeed : std::random_device{}()};

    static inline std::uint32_t sSeed = 0;
};
