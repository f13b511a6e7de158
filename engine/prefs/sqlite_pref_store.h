// The preference store on SQLite: one table, WAL, every set committed before it returns.
#pragma once

#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/store_notice.h"

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class PrefCheckpointer;

// Lives in DIR/prefs.db. Every value is also kept in memory, so a get is a map look-up
// and the game keeps running on those values when the disk refuses writes.
//
// Start: a damaged or unreadable file is moved aside as prefs.db.damaged-<stamp> (with
// its -wal and -shm), never deleted, and a fresh store is started. A file of a newer
// format is left untouched and prefs-v<kFormatVersion>.db beside it is used instead.
// Before the first write of a run the store is copied to backups/prefs-<stamp>.db.
//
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

    // The next thing the player must be told, each kind given once; none when there is
    // nothing to tell. The game words and shows these; the log has the details.
    std::optional<StoreNotice> TakeNotice();

    // False while changes are held in memory only.
    bool IsSaving() const { return !mFailing; }
    // The database file in use (prefs.db, or the fresh store beside a newer one).
    const std::string& Path() const { return mPath; }

    // Test hook for a full disk: caps the file at its present page count (true) or
    // lifts the cap (false). Works as root, where a read-only folder does not.
    void SimulateFullDisk(bool full);

private:
    enum class probe { ok, damaged, newer, failed };

    // sqlite_pref_store_open.cpp
    bool Open();
    probe TryOpen(const std::string& path, std::string& why);
    probe CheckAndPrepare(const std::string& path, std::string& why);
    int LoadRows(const std::string& path); // SQLITE_DONE when every row was read
    void LoadReadOnly(const std::string& path);
    bool MoveAside(const std::string& path, bool quiet);
    void CloseDb();
    void Notice(StoreNotice n);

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
    bool mLoadedReadOnly = false; // values read from a file that cannot be opened for writing

    MemoryPrefStore mCache;
    std::unordered_set<std::string> mHeld; // keys changed in memory but not on disk
    bool mHeldDeleteAll = false;           // a DeleteAll not yet on disk (comes before mHeld)
    bool mFailing = false;
    std::chrono::steady_clock::time_point mLastTry{};
    long long mDefaultMaxPages = 0;

    std::deque<StoreNotice> mNotices;
    bool mToldDamaged = false;
    bool mToldNewer = false;
};

} // namespace eng
