// Tuning constants shared by movement, the hook, debris, the grid and the day clock.
// Lengths are world units (one grid cell = 1), times seconds, angles degrees.
#pragma once

class Const {
public:
    static constexpr float ROT_SPD_V = 0.3f;
    static constexpr float ROT_SPD_H = 0.6f;
    static constexpr float V_ANG_MAX = 315.0f;
    static constexpr float V_ANG_MIN = 45.0f;
    static constexpr float ACC_TIME_MIN = 0.25f;
    static constexpr float ACC_TIME_MAX = 1.0f;
    static constexpr float FLY_DST_MAX = 12.0f;   // longest hook throw
    static constexpr float SEA_LEVEL = -0.2f;
    static constexpr float PULL_SPD = 6.0f;
    static constexpr float PULL_DST_MAX = 1.0f;
    static constexpr float LAND_SPD = 2.0f;
    static constexpr float ISLAND_SPD = 3.0f;
    static constexpr float DROWN_SPD = 1.0f;
    static constexpr float DROWN_TIME = 10.0f;
    static constexpr float BORDER = 40.0f;
    static constexpr float PICKUP_DST_MAX = 2.0f;
    static constexpr float VIEW_POS_MIN = 0.2f;
    static constexpr float VIEW_POS_MAX = 0.8f;

    static constexpr int DAY_TIME = 300;     // seconds of daylight per game day
    static constexpr int NIGHT_TIME = 120;
    static constexpr int ONE_DAY = 420;

    static constexpr int GRID_LINE_NUM = 64; // cells per side of the raft grid
    static constexpr int GRID_LAYER_NUM = 16;
    static constexpr float GRID_LEN = 1.0f;  // one cell
    static constexpr float GRID_HT = 2.5f;   // one building layer

    // Engine layers: settled structures sit on BASE_LAYER + building layer.
    static constexpr int BASE_LAYER = 11;
    static constexpr int LAYER_UNDONE = 8;       // structure held in build mode
    static constexpr int LAYER_WATER = 4;
    static constexpr int LAYER_BUILD_MASK = 30;  // build-mode aiming surface

    static constexpr int RADIUS = 50;
};
