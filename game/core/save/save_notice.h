// What the player is told when the save store reports trouble (a damaged save moved aside,
// changes that cannot be written, a save from a newer version, a save it cannot read).
#pragma once

#include "engine/prefs/store_notice.h"

#include <string>

class SaveNotice {
public:
    // The text-table id of the one-line message for a store notice.
    static std::string Text(eng::StoreNotice n);
};
