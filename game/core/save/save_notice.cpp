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
    case eng::StoreNotice::readOnly:
        // The save folder cannot be written: progress cannot be saved for now.
        return "存档文件夹不可写入，暂时无法保存进度。";
    case eng::StoreNotice::blocked:
        // A folder or a broken link stands where the save should be: progress cannot be saved.
        return "存档的位置被文件夹或失效的链接占用，暂时无法保存进度。";
    case eng::StoreNotice::noAccess:
        // No permission to read the save: it is kept as it is and this run is not saved.
        return "没有读取存档的权限：原存档保持不变，本次进度暂不保存。";
    case eng::StoreNotice::unread:
        // The save cannot be read: it is kept as it is and this run is not saved.
        return "无法读取存档：原存档保持不变，本次进度暂不保存。";
    case eng::StoreNotice::restart:
        // The save can be read now: this run is not written over it; restart to continue it.
        return "存档现在可以读取了：本次进度不会写入原存档，重新启动游戏即可继续原来的进度。";
    }
    return "无法保存进度，请检查存储空间。";
}
