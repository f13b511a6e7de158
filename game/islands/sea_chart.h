// The sea chart's rules: which island may be chosen (raft level, castaway level, a scene
// to land in), its power cost, the voyage along the route and the landing; the screen
// (UIExplore) and the console's `sail` and `home` both go through here.
#pragma once

#include "engine/core/component.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>

class SeaChart {
public:
    static constexpr int ISLAND_COUNT = 7; // the raft (0) and islands 1..6

    // Text-table ids of the chart's messages: the raft's and the castaway's level too low
    // ("{0}" the level needed), the first opening, an island without a landing, too
    // little power.
    static constexpr const char* RAFT_LOW = "sail.raft_low";
    static constexpr const char* PLAYER_LOW = "sail.player_low";
    static constexpr const char* FIRST_OPEN = "sail.first_open";
    static constexpr const char* NO_ISLAND = "sail.no_island";
    static constexpr const char* NO_POWER = "sail.no_power";

    // Where island `id` (0 = the raft) lies on the chart, in chart units.
    static glm::vec2 MapPos(int id);
    // The message (in the present language) that refuses choosing island `id` from where
    // the castaway is, or "" when its panel may open. The island the castaway is on refuses with "" too
    // (`same` set).
    static std::string Refusal(int id, bool* same = nullptr);
    // Whether island `id` has a scene to land in and its position files.
    static bool HasLanding(int id);

    // Opens the chart screen (the first time it also records the guide's step 8);
    // `onClosed` runs when that screen closes without a voyage. True when a chart is open.
    static bool Open(std::function<void()> onClosed = {});
    static inline std::function<void()> OpenScreen; // the screen, filled by its content

    // Starts the voyage to `id` as the chart's explore button would: refused (the
    // message in `message`, nothing spent) by the rules above or too little power;
    // otherwise the cost is spent at once and the castaway's marker sails. True when
    // the voyage started.
    static bool Explore(int id, std::string& message);
    // Lands: island `id` or, for 0, home to the raft.
    static void GoBack(int id);
};

// The voyage in progress: the marker moves along the route on real time, then the cover
// screen shows for three seconds and the scene changes. It cannot be cancelled.
class Voyage : public eng::Component {
public:
    static constexpr float COVER_SECONDS = 3.0f;

    int IslandID = 0;
    glm::vec2 P0{0.0f}, P1{0.0f}, P2{0.0f};

    void Start() override;
    void Update() override;

    float t() const { return mT; }
    glm::vec2 marker() const { return mMarker; }
    bool covered() const { return mCovered; }
    static Voyage* Current();

private:
    float mT = 0.0f;
    float mRate = 0.0f;
    glm::vec2 mMarker{0.0f};
    bool mCovered = false;
    double mCoverAt = 0.0;
};
