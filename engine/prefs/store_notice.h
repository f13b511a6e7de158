// What a preference store must have the player told; the game words each kind.
#pragma once

namespace eng {

enum class StoreNotice {
    damaged,   // the save could not be read: it was moved aside and a new game starts
    notSaving, // changes cannot be written: they are held in memory and retried
    newer,     // the save comes from a newer version: left untouched, a new game starts
    readOnly,  // the save folder cannot be written: progress is not saved for now
    blocked,   // a folder or a dangling link stands where a file of the save should be
    noAccess,  // no permission to read the save: it is left as it is, progress not saved
    unread,    // the save cannot be read: it is left as it is, progress not saved
    restart,   // the save can be read now, but this run began without it: restart to continue
};

} // namespace eng
