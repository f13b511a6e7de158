// Background WAL checkpoints for the preference store.
#include "engine/prefs/pref_checkpointer.h"

#include "engine/core/log.h"
#include "engine/prefs/pref_backups.h"

#include <sqlite3.h>

namespace eng {

PrefCheckpointer::PrefCheckpointer(std::string dbPath, std::optional<std::string> backupTmp,
                                   std::chrono::milliseconds period)
    : mDbPath(std::move(dbPath)), mBackupTmp(std::move(backupTmp)), mPeriod(period), mThread([this] { Run(); }) {}

PrefCheckpointer::~PrefCheckpointer() {
    {
        std::lock_guard lock(mMutex);
        mStop = true;
    }
    mWake.notify_all();
    mThread.join();
}

void PrefCheckpointer::Run() {
    if (mBackupTmp) PrefBackups::Finish(*mBackupTmp);

    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(mDbPath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // A connection only joins the log once it has read the database; until then a
    // checkpoint on it does nothing.
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Log::Warning("prefs: checkpoint thread cannot open " + mDbPath + ": " + sqlite3_errstr(rc) +
                     "; the log is synced only at quit");
        sqlite3_close(db);
        return;
    }
    bool reported = false;
    std::unique_lock lock(mMutex);
    while (!mWake.wait_for(lock, mPeriod, [this] { return mStop; })) {
        lock.unlock();
        rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        // Busy only means a checkpoint on the main connection (Flush) is running.
        if (rc != SQLITE_OK && rc != SQLITE_BUSY && !reported) {
            Log::Warning("prefs: checkpoint of " + mDbPath + " failed: " + sqlite3_errmsg(db));
            reported = true;
        } else if (rc == SQLITE_OK) {
            reported = false;
        }
        ++mPasses;
        lock.lock();
    }
    lock.unlock();
    sqlite3_close(db);
}

} // namespace eng
