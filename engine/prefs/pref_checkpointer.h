// The preference store's background thread: passive WAL checkpoints on its own connection.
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
class PrefCheckpointer {
public:
    static constexpr std::chrono::milliseconds kPeriod{1000};

    // Starts the thread. It first finishes BACKUPTMP (PrefBackups::Finish) when given,
    // then opens DBPATH and checkpoints every PERIOD until destroyed.
    PrefCheckpointer(std::string dbPath, std::optional<std::string> backupTmp,
                     std::chrono::milliseconds period = kPeriod);
    ~PrefCheckpointer(); // stops the thread and waits for it (at most one checkpoint)
    PrefCheckpointer(const PrefCheckpointer&) = delete;
    PrefCheckpointer& operator=(const PrefCheckpointer&) = delete;

    // Checkpoints run so far (tests).
    int Passes() const { return mPasses.load(); }

private:
    void Run();

    std::string mDbPath;
    std::optional<std::string> mBackupTmp;
    std::chrono::milliseconds mPeriod;
    std::mutex mMutex;
    std::condition_variable mWake;
    bool mStop = false;
    std::atomic<int> mPasses{0};
    std::thread mThread;
};

} // namespace eng
