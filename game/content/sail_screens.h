// Layouts of the sailing screens: the sea chart ("uiprefabs/UIExplore") with its island
// buttons, clouds, marker, power and coins; the island panel ("uiprefabs/UIIsland"); the
// route's arrow ("uiprefabs/Arrow"); the raft-building screen ("uiprefabs/UISail"). Opening the chart is wired to the hubs here.
#pragma once

class SailScreens {
public:
    static constexpr const char* EXPLORE = "uiprefabs/UIExplore";
    static constexpr const char* ISLAND = "uiprefabs/UIIsland";
    static constexpr const char* ARROW = "uiprefabs/Arrow";
    static constexpr const char* SAIL = "uiprefabs/UISail";
    static void Register();
};
