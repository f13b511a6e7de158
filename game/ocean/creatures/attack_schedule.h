// Today's creature attack: whether one comes, which creature and after how many seconds,
// drawn from the game clock and the stage.
#pragma once

#include <random>

class AttackSchedule {
public:
    enum class kind { none, shark, octopus };
    struct Plan {
        kind who = kind::none;
        int delay = 0;     // whole seconds from now
        bool mark = false; // the day counts as attacked ("hasAttack")
    };

    static constexpr int DAY = 420;      // seconds of a game day
    static constexpr int DAY_TIME = 300; // its daylight; the rest is night

    // The draws: v picks the window, t the delay in it, w the creature.
    // `presentTime` game seconds, `night` as the clock says, `stage` 1..3.
    static Plan Draw(int presentTime, bool night, int stage, std::mt19937& random);
    // A calm sea for developer runs (the console's `creatures calm`): the schedule draws
    // no attacks and leaves the days unmarked until `creatures wild`.
    static void SetCalm(bool calm) { sCalm = calm; }
    static bool IsCalm() { return sCalm; }
    // The draws of the raft's schedule; SetSeed(n) makes them repeat (tests), 0 random.
    static std::mt19937& Random();
    static void SetSeed(unsigned seed) { Random().seed(seed ? seed : std::random_device{}()); }
    // The same from fixed draws (v, w in [0, 1]; `t01` in [0, 1) picks the delay).
    static Plan From(int presentTime, bool night, int stage, float v, float w, float t01);

private:
    static inline bool sCalm = false;
};
