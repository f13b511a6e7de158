// Scene set-ups of the game flow: the raft scene "Start", the loading scene "Loading",
// the island HUD scene "UI" and the island scenes, registered by name.
#pragma once

class FlowScenes {
public:
    static void Register();
};
