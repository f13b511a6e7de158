// The preference store on SQLite: one table, WAL, every set committed before it returns.
#pragma once

#include "engine/core/log.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/store_notice.h"

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class PrefCheckpointer;

// Lives in DIR/prefs.db. Every value is also kept in memory, so a get is a map look-up
// and the game keeps running on those values when the disk refuses writes.
//
// Start: a damaged file is moved aside as prefs.db.damaged-<stamp> (with its -wal and
// -shm), never deleted, and a fresh store is started. A file of a newer format is left
// untouched and prefs-v<kFormatVersion>.db beside it is used instead. A store that SQLite
// cannot open where it lies (full disk, read-only folder) is read into memory with its
// log (PrefSnapshot) and the game runs on its values. A save that exists but cannot be
// read at all (a folder that cannot be entered) is never written over: the run keeps its
// changes in memory, and when the save can be read later it is left as it is (the run
// began without it) unless it turns out to hold nothing.
// Before the first write of a run the store is copied to backups/prefs-<stamp>.db.
//
// Batches: inside one, sets and deletes wait with the held keys below and are written in
// one transaction when the outermost batch ends.
// Writes: a failed write (read-only folder, full disk, I/O error) keeps the value in
// memory and marks the key; the marked keys are written in one transaction on the next
// set a second or more later, and on Flush. A set that returned while writing worked
// survives a process crash; an OS crash may lose the last checkpoint period (~1 s).
//
// Main thread only (the checkpoint thread has its own connection).
class SqlitePrefStore final : public PrefStore {
public:
    static constexpr int kFormatVersion = 1;
    static constexpr std::chrono::milliseconds kRetryInterval{1000};
    // Names tried for a damaged file in one second: prefs.db.damaged-<stamp>, then _2, _3...
    static constexpr int kMaxDamagedNames = 9999;

    // Opens or creates DATADIR/prefs.db; DATADIR must exist (DataDir::Resolve). Never
    // fails: problems are logged and leave a notice for the player.
    explicit SqlitePrefStore(std::string dataDir);
    ~SqlitePrefStore() override; // flushes, stops the checkpoint thread, closes
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;

    int GetInt(const std::string& key, int fallback = 0) const override;
    float GetFloat(const std::string& key, float fallback = 0.0f) const override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;

    bool HasKey(const std::string& key) const override;
    type TypeOf(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    std::vector<std::string> Keys() const override;
    void Flush() override;
    void BeginBatch() override { ++mBatch; }
    void EndBatch() override;

    // The next thing the player must be told, each kind given once; none when there is
    // nothing to tell. The game words and shows these; the log has the details.
    std::optional<StoreNotice> TakeNotice();

    // False while changes are held in memory only.
    bool IsSaving() const { return !mFailing; }
    // The database file in use (prefs.db, or the fresh store beside a newer one).
    const std::string& Path() const { return mPath; }
    // Pages in the write-ahead log after the last commit (tests, benchmarks): it drops
    // back when the log starts again from its beginning.
    int LogFrames() const { return mLogFrames; }

    // Test hook for a full disk: caps the file at its present page count (true) or
    // lifts the cap (false). Works as root, where a read-only folder does not.
    void SimulateFullDisk(bool full);


private:
    // How an attempt to open the store ended. unreadable: a save may be there but cannot
    // be read; blocked: a folder, a link to nothing or the like stands where a file of the
    // store should be; held_back: the save can be read now, but the run began without it.
    enum class probe { ok, damaged, newer, failed, unreadable, blocked, held_back };

    // sqlite_pref_store_open.cpp
    bool Open();
    bool OpenOnce();
    probe Inspect(const std::string& path, std::string& why);
    probe TryOpen(const std::string& path, std::string& why);
    probe CheckAndPrepare(const std::string& path, std::string& why);
    probe CheckContents(sqlite3* db, std::string& why, bool& fresh, long long& version);
    int LoadRows(sqlite3* db, const std::string& path); // SQLITE_DONE when every row was read
    void ReadSnapshot(const std::string& path);
    void Unread(const std::string& path, const std::string& why);
    void HoldBack(const std::string& path, const std::string& why);
    bool MoveAside(const std::string& path);
    void CloseDb();
    void Notice(StoreNotice n);
    static StoreNotice NoticeFor(int rc, int sysErrno); // the player's notice for a failed open or write
    void Report(Log::level lvl, std::string text);

    // sqlite_pref_store.cpp
    void Write(const std::string& key, PrefValue value);
    void Remove(const std::string& key);
    int Upsert(const std::string& key, const PrefValue& value);
    int Erase(const std::string& key);
    bool WriteHeld();
    void RetryIfDue();
    void WriteFailed(int rc, const std::string& what);

    std::string mDir;
    std::string mPath;
    sqlite3* mDb = nullptr;
    sqlite3_stmt* mUpsert = nullptr;
    sqlite3_stmt* mDelete = nullptr;
    sqlite3_stmt* mDeleteAll = nullptr;
    sqlite3_stmt* mBegin = nullptr;
    sqlite3_stmt* mCommit = nullptr;
    sqlite3_stmt* mRollback = nullptr;
    std::unique_ptr<PrefCheckpointer> mCheckpointer;
    std::optional<std::string> mBackupTmp; // made at open, finished by the checkpoint thread
    bool mBackedUp = false;
    bool mRead = false;     // the cache holds what the save held (opened, read into memory, or none there)
    bool mUnread = false;   // a save may exist that could not be read: nothing is written over it
    bool mDetached = false; // it became readable after the run began without it: this run saves nothing

    MemoryPrefStore mCache;
    std::unordered_set<std::string> mHeld; // keys changed in memory but not on disk
    bool mHeldDeleteAll = false;           // a DeleteAll not yet on disk (comes before mHeld)
    bool mFailing = false;
    int mBatch = 0; // open batches: sets wait in mHeld for the outermost one to end
    std::chrono::steady_clock::time_point mLastTry{};
    long long mDefaultMaxPages = 0;
    long long mPageSize = 4096;
    int mLogFrames = 0;

    std::deque<StoreNotice> mNotices;
    bool mToldDamaged = false;
    bool mToldNewer = false;
    bool mToldUnread = false;
    StoreNotice mFailNotice = StoreNotice::notSaving; // why the last open failed, for the player
    int mFailRc = 0;                            // SQLite's code and errno of that failure
    int mFailErrno = 0;
    bool mIgnoreLog = false; // the -wal is not a file: the store file alone is the save

    // What one attempt to open has to log; a line already logged since the store last
    // opened is not logged again, so retries of the same failure stay silent.
    std::vector<std::pair<Log::level, std::string>> mReport;
    std::unordered_set<std::string> mReported;
};

} // namespace eng
