// The flow operations the start and death screens' buttons call: continue, new game and
// restart after death. The developer console calls the same functions.
#pragma once

#include <functional>

class GameFlow {
public:
    // Continue: counts the play, then enters play at once on a capable device, else goes
    // home through the loading scene.
    static void Continue();
    // New game: wipes the save (guide, coins and settings stay), reloads the survivor,
    // bag and grid, shows the loading overlay and goes home 3 s later.
    static void NewGame();
    // Restart after death: bag and vitals reset, everything built stays; goes home 3 s later.
    static void Restart();

    static constexpr float kGoHomeDelay = 3.0f;

    // Stops whatever in the raft scene still writes its structure's records on a clock
    // (production queues, crop plots): filled by the game's start-up. A new game calls it
    // before the save is wiped, so nothing of the old raft comes back under a number the
    // new game hands out again.
    static inline std::function<void()> StopRecordClocks;

private:
    static void CountPlay();
};
