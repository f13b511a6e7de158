// Background WAL checkpoints for the preference store.
#include "engine/prefs/pref_checkpointer.h"

#include "engine/core/log.h"
#include "engine/prefs/pref_backups.h"

#include <sqlite3.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

void PrefCheckpointer::Wake() {
    if (mWanted.exchange(true)) return;
    std::lock_guard lock(mMutex);
    mWake.notify_all();
}

long long PrefCheckpointer::LogBytes() const {
    struct stat st{};
    return ::stat((mDbPath + "-wal").c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : 0;
}

void PrefCheckpointer::SyncLog() const {
    const int fd = ::open((mDbPath + "-wal").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    ::fdatasync(fd);
    ::close(fd);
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
    // A restarting checkpoint waits this long for the set in progress on the main thread.
    sqlite3_busy_timeout(db, 1000);
    bool reported = false;
    int lastLogFrames = -1;
    std::unique_lock lock(mMutex);
    for (;;) {
        mWake.wait_for(lock, mPeriod, [this] { return mStop || mWanted.load(); });
        if (mStop) break;
        mWanted = false;
        lock.unlock();
        int logFrames = 0;
        int copied = 0;
        rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copied);
        const bool idle = rc == SQLITE_OK && logFrames > 0 && copied == logFrames && logFrames == lastLogFrames;
        if (idle) {
            // Nothing was written for a whole period: empty the file while no set waits on it.
            rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        } else if (rc == SQLITE_OK && LogBytes() > kLogLimit) {
            // Sets come faster than passes catch up. The log written meanwhile reached the
            // disk's cache only: syncing it here, without any lock, and copying once more
            // leaves the restart (which holds the next set back) only a little to do.
            SyncLog();
            rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            SyncLog();
            if (rc == SQLITE_OK) rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
        }
        lastLogFrames = logFrames;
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
