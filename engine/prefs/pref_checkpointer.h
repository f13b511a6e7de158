// The preference store's background thread: WAL checkpoints on its own connection.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace eng {

// With synchronous=NORMAL the commits of the main connection are not synced; a
// checkpoint syncs the log and then the database, so how often it runs bounds what
// an OS crash or power loss can roll back. Running it here keeps the main thread free
// of the disk waits a checkpoint takes (tens of milliseconds on a slow disk).
//
// A passive checkpoint never blocks the writer, but while sets keep coming it never
// catches up with the end of the log either, and only a caught-up log starts again
// from its beginning: at a thousand sets a second and more the log would grow without
// end. So once the log file passes kLogLimit, the pass goes on to a restarting
// checkpoint, which holds the next set back while it copies what the passive pass left
// over (the log is synced beforehand, outside any lock, so little is left: two small
// syncs); the next set then writes the log from its beginning again, reusing the file.
// The store wakes the thread as soon as a commit takes the log past the limit (Wake),
// so the log stays near that size. A log that saw no set for a whole period is emptied
// (truncated), while nobody waits on it; the main thread never truncates the file.
class PrefCheckpointer {
public:
    static constexpr std::chrono::milliseconds kPeriod{1000};
    static constexpr long long kLogLimit = 4 * 1024 * 1024;

    // Starts the thread. It first finishes BACKUPTMP (PrefBackups::Finish) when given,
    // then opens DBPATH and checkpoints every PERIOD, and whenever woken, until destroyed.
    PrefCheckpointer(std::string dbPath, std::optional<std::string> backupTmp,
                     std::chrono::milliseconds period = kPeriod);
    ~PrefCheckpointer(); // stops the thread and waits for it (at most one checkpoint)
    PrefCheckpointer(const PrefCheckpointer&) = delete;
    PrefCheckpointer& operator=(const PrefCheckpointer&) = delete;

    // Asks for a pass now (any thread; cheap when one is already asked for).
    void Wake();

    // Checkpoints run so far (tests).
    int Passes() const { return mPasses.load(); }

private:
    void Run();
    long long LogBytes() const; // the size of the -wal file now
    void SyncLog() const;       // fdatasync of the -wal file

    std::string mDbPath;
    std::optional<std::string> mBackupTmp;
    std::chrono::milliseconds mPeriod;
    std::mutex mMutex;
    std::condition_variable mWake;
    bool mStop = false;
    std::atomic<bool> mWanted{false};
    std::atomic<int> mPasses{0};
    std::thread mThread;
};

} // namespace eng
