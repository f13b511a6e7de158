// Start-of-run copies of the preference store in backups/, the newest five kept.
#pragma once

#include <optional>
#include <string>

struct sqlite3;

namespace eng {

class PrefBackups {
public:
    static constexpr int kKept = 5;

    // Copies the open database DB (SQLite's online backup) to BACKUPDIR/prefs-<stamp>.db.tmp,
    // creating the folder. Nothing is synced here, so the main thread does not wait on the
    // disk; Finish does that. Returns the .tmp path, or none with ERROR set. Copies left
    // as .tmp by a run that died before Finish are removed first.
    static std::optional<std::string> Copy(sqlite3* db, const std::string& backupDir, std::string& error);

    // Syncs a copy made by Copy, renames it to prefs-<stamp>.db and prunes the folder to
    // the newest kKept copies. Safe on any thread; problems are logged.
    static void Finish(const std::string& tmpPath);

    // Removes all but the newest KEEP prefs-*.db files (names sort by their time stamp).
    static void Prune(const std::string& backupDir, int keep);

    // Local time as YYYYmmdd-HHMMSS (backup names, the suffix of a damaged store).
    static std::string Stamp();
};

} // namespace eng
