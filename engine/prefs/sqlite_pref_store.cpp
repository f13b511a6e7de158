// The SQLite preference store: values, write-through sets, and holding changes while writes fail.
#include "engine/prefs/sqlite_pref_store.h"

#include "engine/core/log.h"
#include "engine/prefs/pref_backups.h"
#include "engine/prefs/pref_checkpointer.h"

#include <sqlite3.h>

namespace eng {

namespace {

// Steps a statement that returns no rows and resets it; the step's result code.
int Run(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    // Makes the statement ready to run again. The step's code is kept from before, so the result
    // of the reset is not needed.
    sqlite3_reset(stmt);
    return rc;
}

} // namespace

// A store that cannot be opened is still usable: it starts in the failing state, where changes are
// held in memory, and setting mLastTry puts the first retry one kRetryInterval away. mPath is
// built from mDir because dataDir has been moved from by then, so mDir must be declared before
// mPath.
SqlitePrefStore::SqlitePrefStore(std::string dataDir) : mDir(std::move(dataDir)), mPath(mDir + "/prefs.db") {
    if (!Open()) {
        mFailing = true;
        mLastTry = std::chrono::steady_clock::now();
        if (!mUnread) Notice(mFailNotice); // an unread save has told its own notice
    }
}

SqlitePrefStore::~SqlitePrefStore() {
    // The last chance to save, so it does not wait for the retry interval.
    if ((mFailing || !mHeld.empty() || mHeldDeleteAll) && !WriteHeld()) {
        const std::string count = std::to_string(mHeld.size() + (mHeldDeleteAll ? 1 : 0));
        if (mDetached || mUnread)
            Log::Warning("prefs: " + count + " changes of this run were not saved; " + mPath + " is kept as it was");
        else
            Log::Error("prefs: " + count + " changes could not be saved to " + mPath + " before quitting");
    }
    // Joins the checkpoint thread, which closes its own connection on the way out, so the
    // truncating checkpoint below does not compete with it.
    mCheckpointer.reset();
    if (mDb) sqlite3_wal_checkpoint_v2(mDb, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    CloseDb();
    if (mBackupTmp) PrefBackups::Finish(*mBackupTmp);
}

void SqlitePrefStore::SetInt(const std::string& key, int value) { Write(key, PrefValue{value}); }
void SqlitePrefStore::SetFloat(const std::string& key, float value) { Write(key, PrefValue{value}); }
void SqlitePrefStore::SetString(const std::string& key, const std::string& value) { Write(key, PrefValue{value}); }

// Reads come from mCache alone. It already has the changes still waiting in mHeld, so a get sees a
// value set earlier in a batch or while writes fail.
int SqlitePrefStore::GetInt(const std::string& key, int fallback) const { return mCache.GetInt(key, fallback); }
float SqlitePrefStore::GetFloat(const std::string& key, float fallback) const { return mCache.GetFloat(key, fallback); }
std::string SqlitePrefStore::GetString(const std::string& key, const std::string& fallback) const {
    return mCache.GetString(key, fallback);
}
bool SqlitePrefStore::HasKey(const std::string& key) const { return mCache.HasKey(key); }
PrefStore::type SqlitePrefStore::TypeOf(const std::string& key) const { return mCache.TypeOf(key); }
std::vector<std::string> SqlitePrefStore::Keys() const { return mCache.Keys(); }

void SqlitePrefStore::DeleteKey(const std::string& key) {
    // Not in memory means not on disk either, unless the file could not even be read.
    if (!mCache.HasKey(key) && mRead) return;
    // The cache entry has to go as well as the key being held: WriteHeld looks each held key up in
    // the cache, and finding nothing there is what makes it a delete.
    mCache.DeleteKey(key);
    if (mBatch > 0 && !mFailing) {
        mHeld.insert(key);
        return;
    }
    if (mFailing) {
        mHeld.insert(key);
        RetryIfDue();
        return;
    }
    int rc = Erase(key);
    if (rc != SQLITE_DONE) {
        mHeld.insert(key);
        WriteFailed(rc, "deleting \"" + key + "\"");
    }
}

void SqlitePrefStore::DeleteAll() {
    mCache.DeleteAll();
    if (mBatch > 0 && !mFailing) {
        // The delete covers the keys held so far, so they are dropped. Keys set afterwards are
        // held anew, and WriteHeld writes them after the delete.
        mHeld.clear();
        mHeldDeleteAll = true;
        return;
    }
    if (mFailing) {
        mHeld.clear();
        mHeldDeleteAll = true;
        RetryIfDue();
        return;
    }
    int rc = Run(mDeleteAll);
    if (rc != SQLITE_DONE) {
        mHeld.clear();
        mHeldDeleteAll = true;
        WriteFailed(rc, "deleting every key");
    }
}

void SqlitePrefStore::EndBatch() {
    if (mBatch == 0) {
        Log::Warning("prefs: a batch ended that never began");
        return;
    }
    // Only the outermost end writes: at depth 2 the first call leaves 1 and returns, the second
    // reaches 0 and commits. While writes fail the changes stay held for a retry, and a batch that
    // changed nothing starts no transaction.
    if (--mBatch > 0 || mFailing || (mHeld.empty() && !mHeldDeleteAll)) return;
    if (!WriteHeld()) WriteFailed(mDb ? sqlite3_extended_errcode(mDb) : SQLITE_CANTOPEN, "writing a batch of changes");
}

void SqlitePrefStore::Flush() {
    if (mFailing || !mHeld.empty() || mHeldDeleteAll) WriteHeld();
    if (!mDb) return;
    int rc = sqlite3_wal_checkpoint_v2(mDb, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
    // Busy means that another checkpoint or a lock stood in the way, which is no failure worth a
    // warning.
    if (rc != SQLITE_OK && rc != SQLITE_BUSY)
        Log::Warning("prefs: checkpoint of " + mPath + " failed: " + sqlite3_errmsg(mDb));
}

std::optional<StoreNotice> SqlitePrefStore::TakeNotice() {
    if (mNotices.empty()) return std::nullopt;
    const StoreNotice n = mNotices.front();
    mNotices.pop_front();
    return n;
}

// Caps the database at its present page count, so a set that needs a new page fails with
// SQLITE_FULL while one that fits the existing pages still works. The cap belongs to this
// connection only, and switching it off puts mDefaultMaxPages back.
void SqlitePrefStore::SimulateFullDisk(bool full) {
    if (!mDb) return;
    long long pages = mDefaultMaxPages;
    if (full) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(mDb, "PRAGMA page_count", -1, &stmt, nullptr);
        if (stmt && sqlite3_step(stmt) == SQLITE_ROW) pages = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
    }
    std::string sql = "PRAGMA max_page_count = " + std::to_string(pages);
    sqlite3_exec(mDb, sql.c_str(), nullptr, nullptr, nullptr);
}

void SqlitePrefStore::Write(const std::string& key, PrefValue value) {
    // Setting the same value again costs no disk write. Held values are in the cache too, so such
    // a repeat does not set off a retry either.
    if (const PrefValue* old = mCache.Find(key); old && old->SameAs(value)) return;
    if (mBatch > 0 && !mFailing) {
        mCache.Put(key, std::move(value));
        mHeld.insert(key);
        return;
    }
    if (mFailing) {
        mCache.Put(key, std::move(value));
        mHeld.insert(key);
        RetryIfDue();
        return;
    }
    // Has to come before Put, which moves the value away. The cache takes the value whatever the
    // result, so a failed set is still visible to later gets.
    int rc = Upsert(key, value);
    mCache.Put(key, std::move(value));
    if (rc != SQLITE_DONE) {
        mHeld.insert(key);
        WriteFailed(rc, "setting \"" + key + "\"");
    }
}

int SqlitePrefStore::Upsert(const std::string& key, const PrefValue& value) {
    // SQLITE_STATIC makes SQLite keep the pointer instead of a copy, so key and value must stay
    // alive until the bindings are cleared below.
    sqlite3_bind_text(mUpsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&value.data)) {
        sqlite3_bind_int(mUpsert, 2, *i);
    } else if (const float* f = std::get_if<float>(&value.data)) {
        // Exact: every float is a double. A NaN is stored as NULL and read back as NaN.
        sqlite3_bind_double(mUpsert, 2, static_cast<double>(*f));
    } else {
        // Text goes in as a blob: any bytes, embedded zeros included, come back as they went in.
        const std::string& s = std::get<std::string>(value.data);
        sqlite3_bind_blob(mUpsert, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    int rc = Run(mUpsert);
    sqlite3_clear_bindings(mUpsert);
    // Autocommit off means that a transaction is still open after the error. Within WriteHeld this
    // rolls back everything written so far; WriteHeld then sees autocommit on again and skips its
    // own rollback.
    if (rc != SQLITE_DONE && !sqlite3_get_autocommit(mDb)) Run(mRollback);
    return rc;
}

int SqlitePrefStore::Erase(const std::string& key) {
    sqlite3_bind_text(mDelete, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    // Deleting a key that is not in the table also ends in SQLITE_DONE, so a key set and deleted
    // while held is no error.
    int rc = Run(mDelete);
    sqlite3_clear_bindings(mDelete);
    if (rc != SQLITE_DONE && !sqlite3_get_autocommit(mDb)) Run(mRollback);
    return rc;
}

bool SqlitePrefStore::WriteHeld() {
    // Taken before the attempt, so that a failed open also starts a new retry interval.
    mLastTry = std::chrono::steady_clock::now();
    if (!mDb && !Open()) return false;
    std::size_t count = mHeld.size() + (mHeldDeleteAll ? 1 : 0);
    int rc = SQLITE_DONE;
    if (count > 0) {
        // One transaction for everything held: either all of it reaches the disk or none does.
        rc = Run(mBegin);
        // Must run before the keys: those in mHeld were changed after the delete, and it would
        // wipe them if it came later.
        if (rc == SQLITE_DONE && mHeldDeleteAll) rc = Run(mDeleteAll);
        for (const std::string& key : mHeld) {
            if (rc != SQLITE_DONE) break;
            // mHeld has keys only and the value is looked up now, so a key set five times in a
            // batch is written once, with its last value.
            const PrefValue* value = mCache.Find(key);
            rc = value ? Upsert(key, *value) : Erase(key);
        }
        if (rc == SQLITE_DONE) rc = Run(mCommit);
        if (rc != SQLITE_DONE) {
            if (!sqlite3_get_autocommit(mDb)) Run(mRollback);
            return false;
        }
    }
    // Forgotten only after the commit; the failure return above leaves everything held for the
    // next try.
    mHeld.clear();
    mHeldDeleteAll = false;
    // Leaving the failing state sends later sets straight to the disk again. Getting here with
    // nothing held is enough, as the database is open by then.
    if (mFailing) {
        mFailing = false;
        Log::Info("prefs: saving to " + mPath + " works again; wrote " + std::to_string(count) + " held changes");
    }
    return true;
}

void SqlitePrefStore::RetryIfDue() {
    // The retry runs on the caller's thread as part of a change, so while the disk keeps failing
    // changes cost at most one attempt per interval. The steady clock keeps this true when the
    // system time is set.
    if (std::chrono::steady_clock::now() - mLastTry >= kRetryInterval) WriteHeld();
}

void SqlitePrefStore::WriteFailed(int rc, const std::string& what) {
    mLastTry = std::chrono::steady_clock::now();
    // One error line and one notice for each run of failures: later ones return here until
    // WriteHeld succeeds and clears mFailing. The callers hold the failed change themselves.
    if (mFailing) return;
    mFailing = true;
    Log::Error("prefs: cannot write " + mPath + " while " + what + " (" + sqlite3_errstr(rc) + ", code " +
               std::to_string(rc) + ": " + sqlite3_errmsg(mDb) +
               "); keeping changes in memory and trying again");
    Notice(NoticeFor(sqlite3_extended_errcode(mDb), sqlite3_system_errno(mDb)));
}

} // namespace eng
