// The "getexp" table: experience points per kind of action (XPEvent).
#pragma once

#include <map>

class XPStore {
public:
    static void Init();

    // Points for event e; 0 when the table has no row for it.
    static int GetXP(int e);

    static const std::map<int, int>& GetAll();
    static void ResetForTests();

private:
    static inline std::map<int, int> mXP;
    static inline bool mLoaded = false;
};
