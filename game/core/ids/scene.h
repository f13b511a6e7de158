// Scene names passed to the scene loader (islands add their number to ISLAND).
#pragma once

class Scene {
public:
    static constexpr const char* LOADING = "Loading";
    static constexpr const char* START = "Start";
    static constexpr const char* UI = "UI";
    static constexpr const char* ISLAND = "Island_0";
};
