// The save store's notices: the text-table ids of the player's words.
#include "game/core/save/save_notice.h"

std::string SaveNotice::Text(eng::StoreNotice n) {
    switch (n) {
    case eng::StoreNotice::damaged:
        // The save was damaged: it is kept aside and a new game begins.
        return "notice.damaged";
    case eng::StoreNotice::notSaving:
        // Progress cannot be saved: check the storage space.
        return "notice.not_saving";
    case eng::StoreNotice::newer:
        // The save comes from a newer version of the game: it is kept and a new game begins.
        return "notice.newer";
    case eng::StoreNotice::readOnly:
        // The save folder cannot be written: progress cannot be saved for now.
        return "notice.read_only";
    case eng::StoreNotice::blocked:
        // A folder or a broken link stands where the save should be: progress cannot be saved.
        return "notice.blocked";
    case eng::StoreNotice::noAccess:
        // No permission to read the save: it is kept as it is and this run is not saved.
        return "notice.no_access";
    case eng::StoreNotice::unread:
        // The save cannot be read: it is kept as it is and this run is not saved.
        return "notice.unread";
    case eng::StoreNotice::restart:
        // The save can be read now: this run is not written over it; restart to continue it.
        return "notice.restart";
    }
    return "notice.not_saving";
}
