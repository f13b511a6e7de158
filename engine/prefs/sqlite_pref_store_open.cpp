// The SQLite preference store: opening, checking, moving a damaged file aside, newer formats.
#include "engine/core/log.h"
#include "engine/prefs/pref_backups.h"
#include "engine/prefs/pref_checkpointer.h"
#include "engine/prefs/sqlite_pref_store.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <filesystem>
#include <sqlite3.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace eng {

namespace fs = std::filesystem;

namespace {

// Result code of a one-row query; VALUE gets its first column as text.
int QueryText(sqlite3* db, const char* sql, std::string& value) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            value = text ? reinterpret_cast<const char*>(text) : "";
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            value.clear();
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(stmt);
    return rc;
}

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The format version in a database file's header (user_version, big-endian at byte 60),
// or -1 when the file is not a readable SQLite file.
long long HeaderVersion(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char header[100];
    if (!in.read(header, sizeof header) || std::memcmp(header, "SQLite format 3", 16) != 0) return -1;
    std::uint32_t v = 0;
    for (int i = 60; i < 64; ++i) v = (v << 8) | static_cast<unsigned char>(header[i]);
    return v;
}

std::string FallbackName() { return "prefs-v" + std::to_string(SqlitePrefStore::kFormatVersion) + ".db"; }

} // namespace

bool SqlitePrefStore::Open() {
    const bool quiet = mFailing; // a retry after a failed start logs only what changed
    std::string path = mDir + "/prefs.db";
    for (int attempt = 0; attempt < 4; ++attempt) {
        std::string why;
        probe result = TryOpen(path, why);
        if (result == probe::ok) {
            mPath = path;
            mCheckpointer = std::make_unique<PrefCheckpointer>(mPath, std::exchange(mBackupTmp, std::nullopt));
            return true;
        }
        if (result == probe::newer && path != mDir + "/" + FallbackName()) {
            std::string fallback = mDir + "/" + FallbackName();
            if (!mToldNewer) {
                Log::Warning("prefs: " + path + " was written by a newer version of the game (" + why +
                             ", this build writes format " + std::to_string(kFormatVersion) +
                             "); leaving it untouched and using " + fallback);
                Notice(StoreNotice::newer);
                mToldNewer = true;
            }
            path = fallback;
            continue;
        }
        if (result == probe::damaged) {
            if (!quiet) Log::Warning("prefs: " + path + " is damaged or unreadable (" + why + ")");
            if (!MoveAside(path, quiet)) break;
            if (!mToldDamaged) {
                Notice(StoreNotice::damaged);
                mToldDamaged = true;
            }
            continue;
        }
        if (!quiet)
            Log::Error("prefs: cannot open " + path + " (" + why + "); running on values in memory and trying again");
        mPath = path;
        if (!mLoadedReadOnly) LoadReadOnly(path);
        return false;
    }
    mPath = path;
    return false;
}

SqlitePrefStore::probe SqlitePrefStore::TryOpen(const std::string& path, std::string& why) {
    std::error_code ec;
    if (fs::exists(path, ec) && ::access(path.c_str(), R_OK) != 0) {
        why = std::string("cannot read it: ") + std::strerror(errno);
        return probe::damaged;
    }
    // A newer store with no log beside it is judged from its header alone, so that not
    // even an empty -wal or -shm file appears next to it.
    if (long long version = HeaderVersion(path); version > kFormatVersion && !fs::exists(path + "-wal", ec)) {
        why = "format " + std::to_string(version);
        return probe::newer;
    }
    int rc = sqlite3_open_v2(path.c_str(), &mDb,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE,
                             nullptr);
    if (rc != SQLITE_OK) {
        why = mDb ? sqlite3_errmsg(mDb) : sqlite3_errstr(rc);
        CloseDb();
        return IsDamage(rc) ? probe::damaged : probe::failed;
    }
    probe result = CheckAndPrepare(path, why);
    if (result != probe::ok) CloseDb();
    return result;
}

SqlitePrefStore::probe SqlitePrefStore::CheckAndPrepare(const std::string& path, std::string& why) {
    // Until the file is known good, closing must not checkpoint a log into it.
    sqlite3_db_config(mDb, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(mDb, 200);
    auto fail = [&](int rc) {
        why = std::string(sqlite3_errmsg(mDb)) + ", code " + std::to_string(rc);
        return IsDamage(rc) ? probe::damaged : probe::failed;
    };

    std::string text;
    int rc = QueryText(mDb, "PRAGMA user_version", text);
    if (rc != SQLITE_OK) return fail(rc);
    const long long version = std::atoll(text.c_str());
    if (version > kFormatVersion) {
        why = "format " + text;
        return probe::newer;
    }
    rc = QueryText(mDb, "PRAGMA quick_check", text);
    if (rc != SQLITE_OK) return fail(rc);
    if (text != "ok") {
        why = "quick_check: " + text;
        return probe::damaged;
    }
    std::string tables;
    rc = QueryText(mDb, "SELECT count(*) FROM sqlite_schema WHERE type = 'table'", tables);
    if (rc != SQLITE_OK) return fail(rc);
    const bool fresh = tables == "0";
    if (!fresh) {
        std::string columns;
        rc = QueryText(mDb, "SELECT group_concat(name, ',') FROM (SELECT name FROM pragma_table_info('prefs') ORDER BY cid)",
                       columns);
        if (rc != SQLITE_OK) return fail(rc);
        if (columns != "key,value") {
            why = "no prefs table of the expected layout";
            return probe::damaged;
        }
    }

    // The copy is taken before this run's first write, so a bad run can be undone by hand.
    if (!fresh && !mBackedUp) {
        std::string error;
        mBackupTmp = PrefBackups::Copy(mDb, mDir + "/backups", error);
        if (mBackupTmp)
            mBackedUp = true;
        else if (!mFailing)
            Log::Warning("prefs: no backup this run: " + error);
    }

    rc = QueryText(mDb, "PRAGMA journal_mode=WAL", text);
    if (rc != SQLITE_OK) return fail(rc);
    if (text != "wal") {
        why = "cannot use WAL (journal mode stays " + text + ")";
        return probe::failed;
    }
    rc = Exec(mDb, "PRAGMA synchronous=NORMAL");
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_wal_autocheckpoint(mDb, 0); // the checkpoint thread does it
    if (fresh) {
        std::string create = "BEGIN IMMEDIATE; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID; "
                             "PRAGMA user_version = " + std::to_string(kFormatVersion) + "; COMMIT;";
        rc = Exec(mDb, create.c_str());
    } else if (version < kFormatVersion) {
        rc = Exec(mDb, ("PRAGMA user_version = " + std::to_string(kFormatVersion)).c_str());
    }
    if (rc != SQLITE_OK) {
        probe result = fail(rc);
        if (!sqlite3_get_autocommit(mDb)) Exec(mDb, "ROLLBACK");
        return result;
    }
    rc = QueryText(mDb, "PRAGMA max_page_count", text);
    if (rc != SQLITE_OK) return fail(rc);
    mDefaultMaxPages = std::atoll(text.c_str());

    // Keys changed in memory while the disk was refusing writes keep their memory values.
    rc = LoadRows(path);
    if (rc != SQLITE_DONE) return fail(rc);

    struct Statement {
        sqlite3_stmt** slot;
        const char* sql;
    };
    const Statement statements[] = {
        {&mUpsert, "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
        {&mDelete, "DELETE FROM prefs WHERE key = ?1"},
        {&mDeleteAll, "DELETE FROM prefs"},
        {&mBegin, "BEGIN IMMEDIATE"},
        {&mCommit, "COMMIT"},
        {&mRollback, "ROLLBACK"},
    };
    for (const Statement& s : statements) {
        rc = sqlite3_prepare_v3(mDb, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.slot, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
    }
    sqlite3_db_config(mDb, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return probe::ok;
}

int SqlitePrefStore::LoadRows(const std::string& path) {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(mDb, "SELECT key, value FROM prefs", -1, &select, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(select)) == SQLITE_ROW) {
        const void* keyBytes = sqlite3_column_blob(select, 0);
        std::size_t keySize = static_cast<std::size_t>(sqlite3_column_bytes(select, 0));
        std::string key = keySize ? std::string(static_cast<const char*>(keyBytes), keySize) : std::string();
        if (mHeldDeleteAll || mHeld.contains(key)) {
            rc = SQLITE_OK;
            continue;
        }
        PrefValue value;
        switch (sqlite3_column_type(select, 1)) {
        case SQLITE_INTEGER: {
            sqlite3_int64 i = sqlite3_column_int64(select, 1);
            if (i < INT_MIN || i > INT_MAX) {
                Log::Warning("prefs: " + path + ": \"" + key + "\" holds " + std::to_string(i) +
                             ", out of range for an int; ignored");
                rc = SQLITE_OK;
                continue;
            }
            value.data = static_cast<int>(i);
            break;
        }
        case SQLITE_FLOAT: value.data = static_cast<float>(sqlite3_column_double(select, 1)); break;
        case SQLITE_NULL: value.data = std::nanf(""); break;
        default: {
            const void* bytes = sqlite3_column_blob(select, 1);
            std::size_t size = static_cast<std::size_t>(sqlite3_column_bytes(select, 1));
            value.data = size ? std::string(static_cast<const char*>(bytes), size) : std::string();
            break;
        }
        }
        mCache.Put(key, std::move(value));
        rc = SQLITE_OK;
    }
    sqlite3_finalize(select);
    return rc;
}

bool SqlitePrefStore::MoveAside(const std::string& path, bool quiet) {
    std::error_code ec;
    std::string base = path + ".damaged-" + PrefBackups::Stamp();
    std::string target = base;
    for (int n = 2; fs::exists(target, ec) && n < 100; ++n) target = base + "_" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) {
        if (!quiet)
            Log::Error("prefs: cannot move " + path + " aside (" + ec.message() +
                       "); nothing deleted, running on values in memory");
        return false;
    }
    // The log and its index go with it: a stale log left here would be replayed into the fresh store.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (!fs::exists(path + suffix, ec)) continue;
        fs::rename(path + suffix, target + suffix, ec);
        if (ec) {
            Log::Error("prefs: cannot move " + path + suffix + " aside (" + ec.message() +
                       "); nothing deleted, running on values in memory");
            return false;
        }
    }
    Log::Warning("prefs: moved the damaged store to " + target + "; starting a fresh store at " + path);
    return true;
}

void SqlitePrefStore::LoadReadOnly(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return;
    // A plain read-only open needs to create -shm; in a read-only folder with no log
    // left over, the file alone is the whole store and can be read as immutable.
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
            uri += hex;
        } else {
            uri += c;
        }
    }
    std::vector<std::string> tries = {uri + "?mode=ro"};
    if (!fs::exists(path + "-wal", ec)) tries.push_back(uri + "?immutable=1");
    int rc = SQLITE_ERROR;
    for (const std::string& target : tries) {
        sqlite3* db = nullptr;
        rc = sqlite3_open_v2(target.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
        std::swap(db, mDb);
        if (rc == SQLITE_OK) rc = LoadRows(path);
        std::swap(db, mDb);
        sqlite3_close(db);
        if (rc == SQLITE_DONE) break;
    }
    mLoadedReadOnly = rc == SQLITE_DONE;
    if (mLoadedReadOnly)
        Log::Warning("prefs: read " + std::to_string(mCache.Size()) + " values from " + path + " without writing");
    else
        Log::Warning("prefs: cannot read " + path + " either (" + sqlite3_errstr(rc) + "); starting on empty values");
}

void SqlitePrefStore::CloseDb() {
    for (sqlite3_stmt** stmt : {&mUpsert, &mDelete, &mDeleteAll, &mBegin, &mCommit, &mRollback}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    sqlite3_close(mDb);
    mDb = nullptr;
}

void SqlitePrefStore::Notice(StoreNotice n) { mNotices.push_back(n); }

} // namespace eng
