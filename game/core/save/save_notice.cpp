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
    }
    return "notice.not_saving";
}
