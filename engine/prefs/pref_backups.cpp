// Start-of-run backups of the preference store.
#include "engine/prefs/pref_backups.h"

#include "engine/core/log.h"
#include "engine/prefs/data_dir.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sqlite3.h>
#include <unistd.h>
#include <vector>

namespace eng {

namespace fs = std::filesystem;

namespace {

// Makes a backup in two steps joined only by a path: Copy fills a .tmp file through SQLite's
// backup API, and Finish syncs that file, renames it and calls Prune. The suffix marks a copy as
// unfinished, so Copy deletes such files as leftovers and Prune passes over them. Finish must
// therefore be through with one copy before Copy runs again on the same folder.
constexpr const char* kTmpSuffix = ".tmp";

// A name ending in ".db.tmp" fails this test, so unfinished copies neither count towards the kept
// number nor get pruned.
bool IsBackupName(const std::string& name) {
    return name.starts_with("prefs-") && name.ends_with(".db");
}

bool SyncPath(const std::string& path, int flags) {
    int fd = ::open(path.c_str(), flags);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

std::string PrefBackups::Stamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
    return text;
}

std::optional<std::string> PrefBackups::Copy(sqlite3* db, const std::string& backupDir, std::string& error) {
    if (!DataDir::Ensure(backupDir, error)) return std::nullopt;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(backupDir, ec)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with("prefs-") && name.ends_with(std::string(".db") + kTmpSuffix)) fs::remove(entry.path(), ec);
    }

    // Two starts in one second get _02, _03... after the highest number there ('_' sorts
    // after ".db", so names sort by age even after older ones were pruned).
    const std::string stem = "prefs-" + Stamp();
    // The plain name counts as 1, so the next is _02; with "_02.db" present atoi stops at the dot,
    // reads 2, and the next is _03.
    int highest = 0;
    for (const auto& entry : fs::directory_iterator(backupDir, ec)) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with(stem)) continue;
        std::string rest = name.substr(stem.size());
        if (rest.starts_with(".db")) highest = std::max(highest, 1);
        else if (rest.size() >= 3 && rest[0] == '_') highest = std::max(highest, std::atoi(rest.c_str() + 1));
    }
    // Stops at two digits, because "_100" would sort before "_99" and break the order by name that
    // Prune relies on.
    if (highest >= 99) {
        error = "too many backups named " + backupDir + "/" + stem + "*";
        return std::nullopt;
    }
    std::string path = backupDir + "/" + stem;
    if (highest > 0) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "_%02d", highest + 1);
        path += suffix;
    }
    path += std::string(".db") + kTmpSuffix;

    sqlite3* dest = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The copy needs no rollback journal: if it fails the file is deleted, and if the run dies the
    // next Copy clears it.
    if (rc == SQLITE_OK) rc = sqlite3_exec(dest, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(dest, "main", db, "main");
        if (backup) {
            // -1 copies all pages in one step, and SQLITE_DONE is that step's success code.
            rc = sqlite3_backup_step(backup, -1);
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
            // Called even after a failed step, since it releases the backup object; its own code
            // counts only if the step succeeded.
            int finishRc = sqlite3_backup_finish(backup);
            if (rc == SQLITE_OK) rc = finishRc;
        } else {
            rc = sqlite3_errcode(dest);
        }
    }
    // Must come before the close, as the message belongs to the connection. The handle is null
    // when SQLite could not allocate it.
    if (rc != SQLITE_OK) error = "cannot copy the store to " + path + ": " + (dest ? sqlite3_errmsg(dest) : "out of memory");
    sqlite3_close(dest);
    if (rc != SQLITE_OK) {
        fs::remove(path, ec);
        return std::nullopt;
    }
    return path;
}

void PrefBackups::Finish(const std::string& tmpPath) {
    std::string finalPath = tmpPath.substr(0, tmpPath.size() - std::string(kTmpSuffix).size());
    std::string dir = fs::path(tmpPath).parent_path().string();
    // The data must reach the disk before the rename, or a crash could leave a final name on an
    // incomplete file.
    if (!SyncPath(tmpPath, O_RDONLY)) {
        Log::Warning("prefs: cannot sync the backup " + tmpPath + "; leaving it unfinished");
        return;
    }
    std::error_code ec;
    fs::rename(tmpPath, finalPath, ec);
    if (ec) {
        Log::Warning("prefs: cannot rename the backup " + tmpPath + ": " + ec.message());
        return;
    }
    // Syncing the folder makes the rename itself durable.
    SyncPath(dir, O_RDONLY | O_DIRECTORY);
    Log::Info("prefs: backup written to " + finalPath);
    Prune(dir, kKept);
}

void PrefBackups::Prune(const std::string& backupDir, int keep) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(backupDir, ec)) {
        std::string name = entry.path().filename().string();
        if (IsBackupName(name) && entry.is_regular_file(ec)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    // With 7 names and keep at 5, indexes 0 and 1 go, the oldest two. Adding to i rather than
    // subtracting from the unsigned size avoids a wraparound when there are fewer names than keep.
    for (std::size_t i = 0; i + keep < names.size(); ++i) {
        fs::remove(fs::path(backupDir) / names[i], ec);
        if (ec) Log::Warning("prefs: cannot remove the old backup " + backupDir + "/" + names[i] + ": " + ec.message());
    }
}

} // namespace eng
