// The save store's notices, in the player's words.
#include "game/core/save/save_notice.h"

std::string SaveNotice::Text(eng::StoreNotice n) {
    switch (n) {
    case eng::StoreNotice::damaged:
        // The save was damaged: it is kept aside and a new game begins.
        return "存档已损坏，已另存备份并开始新的游戏。";
    case eng::StoreNotice::notSaving:
        // Progress cannot be saved: check the storage space.
        return "无法保存进度，请检查存储空间。";
    case eng::StoreNotice::newer:
        // The save comes from a newer version of the game: it is kept and a new game begins.
        return "存档来自更新版本的游戏，已保留原存档并开始新的游戏。";
    }
    return "无法保存进度，请检查存储空间。";
}
