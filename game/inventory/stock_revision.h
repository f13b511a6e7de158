// A counter that moves on whenever the bag or a chest changes, so screens that show owned
// counts recount only when there is something new to count.
#pragma once

class StockRevision {
public:
    static unsigned Get() { return mRevision; }
    static void Bump() { ++mRevision; }

private:
    static inline unsigned mRevision = 1;
};
