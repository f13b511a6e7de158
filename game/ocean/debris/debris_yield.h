// What one piece of debris yields when it is collected (by hand, by the hook): its item
// in the number the current stage's table mix gives for it (1 when the stage has no row
// for it), through the UI hub's add-item operation, which opens crates and tells the
// player when the bag is full.
#pragma once

class DebrisYield {
public:
    static int Count(int iid);
    static void Give(int iid);
};
