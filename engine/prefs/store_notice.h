// What a preference store must have the player told; the game words each kind.
#pragma once

namespace eng {

enum class StoreNotice {
    damaged,   // the save could not be read: it was moved aside and a new game starts
    notSaving, // changes cannot be written: they are held in memory and retried
    newer,     // the save comes from a newer version: left untouched, a new game starts
};

} // namespace eng
