// The SQLite preference store: opening, checking, moving a damaged file aside, newer formats.
#include "engine/core/log.h"
#include "engine/core/log_digest.h"
#include "engine/prefs/pref_backups.h"
#include "engine/prefs/pref_checkpointer.h"
#include "engine/prefs/pref_snapshot.h"
#include "engine/prefs/sqlite_pref_store.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <sqlite3.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace eng {

namespace fs = std::filesystem;

namespace {

// Result code of a one-row query; VALUE gets its first column as text.
int QueryText(sqlite3* db, const char* sql, std::string& value) {
    // Starts null so that finalize below is harmless when prepare fails; VALUE then keeps what it
    // held.
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            // The text belongs to the statement and dies with it, so it is copied before finalize.
            // A NULL column becomes an empty string.
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            value = text ? reinterpret_cast<const char*>(text) : "";
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            // A query without rows is a success with an empty VALUE, so callers compare the text
            // and need no separate case for "nothing found".
            value.clear();
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(stmt);
    return rc;
}

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

bool IsDamage(int rc) {
    // The connection returns extended codes, whose low byte is the primary one: 267 (a kind of
    // SQLITE_CORRUPT) & 0xff = 11, which is SQLITE_CORRUPT itself.
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Big-endian number of up to four bytes, as the store header keeps them: 0x10 0x00 gives 0x10 << 8
// = 4096.
std::uint32_t Be(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

// What the first 100 bytes of a store file say. Only a header that SQLite itself could
// have written counts as a store; then version is its format (user_version, byte 60).
struct Header {
    bool plausible = false;
    long long version = 0;
    std::string why; // what is wrong with an implausible one
};

// Reads the raw bytes without SQLite, so judging a file neither changes it nor creates anything
// beside it. SIZE is the caller's stat size; the checks stop at the first one that fails, and WHY
// names it.
Header ReadHeader(const std::string& path, long long size) {
    Header h;
    std::ifstream in(path, std::ios::binary);
    unsigned char b[100];
    if (size < 100 || !in.read(reinterpret_cast<char*>(b), sizeof b)) {
        h.why = "only " + std::to_string(size) + " bytes, too short for a store";
        return h;
    }
    // Sixteen bytes are compared: the fifteen letters and the closing zero of the literal, which
    // is part of the header's magic.
    if (std::memcmp(b, "SQLite format 3", 16) != 0) {
        h.why = "not a store file";
        return h;
    }
    std::uint32_t pageSize = Be(b + 16, 2);
    // 65536 does not fit in the two-byte field, so the format writes it as 1.
    if (pageSize == 1) pageSize = 65536;
    // Zero passes the checks on this field and on the encoding, because a database in which
    // nothing has been created yet may have 0 in both.
    const std::uint32_t schemaFormat = Be(b + 44, 4);
    const std::uint32_t encoding = Be(b + 56, 4);
    // A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 6000 & 5999
    // is not, so 6000 is refused.
    const bool pageOk = pageSize >= 512 && pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0;
    if (!pageOk) h.why = "page size " + std::to_string(pageSize);
    else if (b[18] < 1 || b[18] > 2 || b[19] < 1 || b[19] > 2) h.why = "file format bytes " + std::to_string(b[18]) + "," + std::to_string(b[19]);
    else if (b[21] != 64 || b[22] != 32 || b[23] != 32) h.why = "payload fractions " + std::to_string(b[21]) + "," + std::to_string(b[22]) + "," + std::to_string(b[23]);
    else if (schemaFormat > 4) h.why = "schema format " + std::to_string(schemaFormat);
    else if (encoding > 3) h.why = "text encoding " + std::to_string(encoding);
    else if (size % pageSize != 0) h.why = std::to_string(size) + " bytes, not a whole number of " + std::to_string(pageSize) + "-byte pages";
    // WHY doubles as the result of the chain above: still empty means that each check passed.
    if (!h.why.empty()) {
        h.why = "its header is not a store's: " + h.why;
        return h;
    }
    h.plausible = true;
    h.version = Be(b + 60, 4);
    return h;
}

// Why PATH cannot serve as a file of the store (a folder, a link to nothing, a pipe...),
// or empty when it is a regular file or absent. TARGET gets the file's own status; when
// PATH cannot even be looked at, EXISTS stays false and ERR says why.
std::string NotAFile(const std::string& path, struct stat& target, bool& exists, int& err) {
    // lstat looks at the name itself, so a link whose target is gone is seen as a link and not
    // taken for an absent file. Taking it for absent would let SQLite create a file through it.
    struct stat st{};
    exists = false;
    err = 0;
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return "";
        // An error other than "no such file" leaves the question open. The caller tells this case
        // by a non-empty answer with EXISTS false, and must not treat it as an absent file.
        err = errno;
        return std::strerror(err);
    }
    exists = true;
    target = st;
    if (S_ISLNK(st.st_mode)) {
        std::error_code ec;
        const std::string to = fs::read_symlink(path, ec).string();
        // From here TARGET describes what the link leads to, so the size the caller reads from it
        // is the store's and not the link's.
        if (::stat(path.c_str(), &target) != 0)
            return "a link to " + to + (errno == ENOENT ? ", which does not exist" : ", which cannot be reached: " + std::string(std::strerror(errno)));
        if (S_ISDIR(target.st_mode)) return "a link to the folder " + to;
        if (!S_ISREG(target.st_mode)) return "a link to " + to + ", which is not a regular file";
        return "";
    }
    if (S_ISDIR(st.st_mode)) return "a folder, not a file";
    if (!S_ISREG(st.st_mode)) return "not a regular file";
    return "";
}

// Renames FROM to TO unless TO exists; 0 or the errno (EEXIST when TO is taken).
int RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // Only "flag not supported" and "call not supported" go on to the other ways; any other errno
    // is a real answer, including EEXIST for a taken name.
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without the flag: a hard link cannot replace anything either.
    if (::link(from.c_str(), to.c_str()) == 0) return ::unlink(from.c_str()) == 0 ? 0 : errno;
    if (errno == EEXIST) return EEXIST;
    // Reached when hard links do not work here either. A plain rename would replace TO, so its
    // presence is looked up first.
    struct stat st{};
    if (::lstat(to.c_str(), &st) == 0) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// The format number is part of the name: with format 1 this is prefs-v1.db, so a build with
// another format number uses another file.
std::string FallbackName() { return "prefs-v" + std::to_string(SqlitePrefStore::kFormatVersion) + ".db"; }

} // namespace

// Entry point for the first open and for later retries. Once HoldBack has detached the run, it
// gives up before touching the disk, so no retry can write this run's values into that save.
bool SqlitePrefStore::Open() {
    if (mDetached) return false;
    mReport.clear();
    // OpenOnce only collects its log lines; they are written here, each text once. The memory of
    // written lines is cleared after a success, so the same failure is logged again if it returns
    // later.
    const bool opened = OpenOnce();
    for (const auto& [lvl, text] : mReport)
        if (mReported.insert(text).second) Log::Write(lvl, text);
    if (opened) mReported.clear();
    return opened;
}

void SqlitePrefStore::Report(Log::level lvl, std::string text) { mReport.emplace_back(lvl, std::move(text)); }

// Each pass inspects the file, then opens it, and either returns or changes something and tries
// again: it switches to the fallback name or moves a damaged file away. On success mDb and its
// statements are ready and the checkpointer runs; on failure mDb is null and mFailNotice usually
// holds the reason for the player.
bool SqlitePrefStore::OpenOnce() {
    std::string path = mDir + "/prefs.db";
    // The longest expected chain fits: prefs.db is newer (pass 1 switches to the fallback), the
    // fallback is damaged (pass 2 moves it aside), and pass 3 creates it afresh.
    for (int attempt = 0; attempt < 4; ++attempt) {
        std::string why;
        // Cleared for each pass, so that the notice chosen below is never based on the error of an
        // earlier one.
        mFailRc = SQLITE_OK;
        mFailErrno = 0;
        probe result = Inspect(path, why);
        // TryOpen may create files, so it runs only after Inspect has found nothing against it.
        if (result == probe::ok) result = TryOpen(path, why);
        if (result == probe::ok) {
            mPath = path;
            mRead = true;
            mUnread = false;
            // The exchange hands the unfinished backup over exactly once and leaves nothing for a
            // later reopen. The checkpointer has to exist before the hook below is set, since the
            // hook calls it without a null test.
            mCheckpointer = std::make_unique<PrefCheckpointer>(mPath, std::exchange(mBackupTmp, std::nullopt));
            // Each commit reports the log's length; past the limit the checkpoint thread
            // is woken at once rather than at its next period.
            sqlite3_wal_hook(
                mDb,
                [](void* self, sqlite3*, const char*, int frames) {
                    // SQLite takes a plain function pointer, so the lambda captures nothing and
                    // gets the store through the context argument. The class cannot be copied, so
                    // that address holds as long as the store does.
                    auto* store = static_cast<SqlitePrefStore*>(self);
                    store->mLogFrames = frames;
                    // Frames are turned into bytes in 64 bits: 1000 frames of 4096-byte pages
                    // count as 4096000.
                    if (static_cast<long long>(frames) * store->mPageSize > PrefCheckpointer::kLogLimit)
                        store->mCheckpointer->Wake();
                    // Any other value would make the statement that committed report an error
                    // although its commit had taken place.
                    return SQLITE_OK;
                },
                this);
            return true;
        }
        // The path test ends the switching: if the fallback itself is of a newer format there is
        // no further name to go to, and the pass ends in the general failure below.
        if (result == probe::newer && path != mDir + "/" + FallbackName()) {
            std::string fallback = mDir + "/" + FallbackName();
            // A reopen starts from prefs.db again and comes through here each time; the flag keeps
            // the player from being told twice.
            if (!mToldNewer) {
                Report(Log::level::warning, "prefs: " + path + " was written by a newer version of the game (" + why +
                                                ", this build writes format " + std::to_string(kFormatVersion) +
                                                "); leaving it untouched and using " + fallback);
                Notice(StoreNotice::newer);
                mToldNewer = true;
            }
            path = fallback;
            continue;
        }
        // Set even when opening fails, so Path() names the file that was tried.
        mPath = path;
        if (result == probe::damaged) {
            Report(Log::level::warning, "prefs: " + path + " is damaged (" + why + ")");
            // If the file cannot be moved, the run must stop here: another pass would find the
            // same damaged file again.
            if (!MoveAside(path)) {
                mFailNotice = NoticeFor(SQLITE_CANTOPEN, mFailErrno);
                return false;
            }
            if (!mToldDamaged) {
                Notice(StoreNotice::damaged);
                mToldDamaged = true;
            }
            // The name is free now, so the next pass finds no file there and TryOpen creates a
            // fresh store.
            continue;
        }
        if (result == probe::held_back) {
            HoldBack(path, why);
            return false;
        }
        if (result == probe::unreadable) {
            mFailNotice = mFailErrno == EACCES || mFailErrno == EPERM ? StoreNotice::noAccess : StoreNotice::unread;
            // With mRead set, memory already holds what the save held, so writing it back later
            // loses nothing and a retry is enough. Without it, the save's contents are unknown and
            // Unread protects them.
            if (mRead)
                Report(Log::level::error, "prefs: cannot read " + path + " (" + why +
                                              "); keeping changes in memory and trying again");
            else
                Unread(path, why);
            return false;
        }
        if (result == probe::blocked) {
            // Nothing can be saved here until the thing in the way is removed; what the
            // store file holds (when it is one) is still read.
            mFailNotice = StoreNotice::blocked;
            Report(Log::level::error, "prefs: cannot save to " + path + ": " + why +
                                          "; running on values in memory until that is put right");
            // Two cases end up here. If the store file itself is fine and a -wal or -shm is in the
            // way, its values are read into memory. If the store's own name is taken by something
            // else, there is nothing to read and the run counts as having read its save.
            if (!mRead) {
                struct stat st{};
                bool exists = false;
                int err = 0;
                if (NotAFile(path, st, exists, err).empty() && exists) ReadSnapshot(path);
                else mRead = true; // no store file: nothing was saved there
            }
            return false;
        }
        // SQLite names a file it could not make (the -shm of a read-only folder) only as
        // "cannot open": the folder itself says why.
        mFailNotice = ::access(mDir.c_str(), W_OK) != 0 ? StoreNotice::readOnly : NoticeFor(mFailRc, mFailErrno);
        Report(Log::level::error,
               "prefs: cannot open " + path + " (" + why + "); running on values in memory and trying again");
        // Only while the save has not been read: on a later retry memory is the newer side, and
        // reading again would bring back old values.
        if (!mRead) ReadSnapshot(path);
        return false;
    }
    mPath = path;
    return false;
}

// Looks at the folder, the store file, its side files, the permissions and last the header,
// without SQLite and without creating anything. An absent store is ok, since TryOpen will make
// one.
SqlitePrefStore::probe SqlitePrefStore::Inspect(const std::string& path, std::string& why) {
    // Belongs to one attempt only; a log that was blocked before may be a proper file by now, and
    // then its commits count again.
    mIgnoreLog = false;
    // Without search permission on the folder nothing in it can even be looked at: a save
    // may well be there.
    if (::access(mDir.c_str(), X_OK) != 0) {
        // Kept at once, because building the message may change errno.
        const int err = errno;
        why = "cannot enter the folder " + mDir + ": " + std::strerror(err);
        mFailErrno = err;
        // Only a refused permission suggests a save that cannot be seen. Other errors, such as a
        // missing folder, are ordinary failures.
        return err == EACCES || err == EPERM ? probe::unreadable : probe::failed;
    }
    struct stat st{};
    bool exists = false;
    int err = 0;
    if (std::string wrong = NotAFile(path, st, exists, err); !wrong.empty()) {
        if (!exists) {
            why = "cannot look at it: " + wrong;
            mFailErrno = err;
            return probe::unreadable;
        }
        why = path + " is " + wrong;
        mIgnoreLog = true;
        return probe::blocked;
    }
    // A log changes how far the store file can be believed: the newest commits, even a changed
    // format number, may be in the log alone. So it must be readable, and the header alone does
    // not decide about a newer format while it is there.
    const bool hasLog = [&] {
        struct stat logSt{};
        return ::lstat((path + "-wal").c_str(), &logSt) == 0;
    }();
    for (const char* suffix : {"-wal", "-shm"}) {
        struct stat side{};
        bool sideExists = false;
        // A side file that merely cannot be looked up does not count as blocked; something has to
        // be standing there.
        if (std::string wrong = NotAFile(path + suffix, side, sideExists, err); !wrong.empty() && sideExists) {
            why = path + suffix + " is " + wrong;
            // A bad -shm leaves the log usable, so the snapshot still reads it; only a bad -wal
            // makes the store file alone the save. The -wal comes first in the loop, so it decides
            // when both are bad.
            mIgnoreLog = std::string(suffix) == "-wal";
            return probe::blocked;
        }
    }
    if (exists && ::access(path.c_str(), R_OK) != 0) {
        mFailErrno = errno;
        why = "no permission to read it (" + std::string(std::strerror(errno)) + ")";
        return probe::unreadable;
    }
    // Opening without the log would show older values as if they were the latest, so an unreadable
    // log counts as an unreadable save.
    if (hasLog && ::access((path + "-wal").c_str(), R_OK) != 0) {
        mFailErrno = errno;
        why = "no permission to read its log " + path + "-wal (" + std::strerror(errno) + ")";
        return probe::unreadable;
    }
    // An empty file is a store not yet written (its first pages may still be in the log).
    if (!exists || st.st_size == 0) return probe::ok;
    const Header header = ReadHeader(path, static_cast<long long>(st.st_size));
    if (!header.plausible) {
        why = header.why;
        return probe::damaged;
    }
    // A newer store with no log beside it is judged from its header alone, so that not
    // even an empty -wal or -shm file appears next to it.
    if (header.version > kFormatVersion && !hasLog) {
        why = "format " + std::to_string(header.version);
        return probe::newer;
    }
    return probe::ok;
}

// Leaves mDb open only when the result is ok. Otherwise WHY, mFailRc and mFailErrno describe the
// failure and the connection is closed again.
SqlitePrefStore::probe SqlitePrefStore::TryOpen(const std::string& path, std::string& why) {
    // NOMUTEX fits a connection used by one thread. EXRESCODE gives detailed codes, which is why
    // comparisons elsewhere mask the low byte.
    int rc = sqlite3_open_v2(path.c_str(), &mDb,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE,
                             nullptr);
    if (rc != SQLITE_OK) {
        // SQLite normally gives a handle even when opening fails, and the handle has the better
        // message; without memory for one, only the code's general text is left.
        why = mDb ? sqlite3_errmsg(mDb) : sqlite3_errstr(rc);
        mFailRc = mDb ? sqlite3_extended_errcode(mDb) : rc;
        mFailErrno = mDb ? sqlite3_system_errno(mDb) : 0;
        CloseDb();
        return IsDamage(rc) ? probe::damaged : probe::failed;
    }
    probe result = CheckAndPrepare(path, why);
    if (result != probe::ok) {
        // Both codes live in the connection, so they are fetched before CloseDb destroys it.
        mFailRc = sqlite3_extended_errcode(mDb);
        mFailErrno = sqlite3_system_errno(mDb);
        CloseDb();
    }
    return result;
}

// Only reads, so it serves both the live connection and an in-memory snapshot. FRESH and VERSION
// are filled in along the way and are reliable only when the result is ok.
SqlitePrefStore::probe SqlitePrefStore::CheckContents(sqlite3* db, std::string& why, bool& fresh, long long& version) {
    auto fail = [&](int rc) {
        why = std::string(sqlite3_errmsg(db)) + ", code " + std::to_string(rc);
        return IsDamage(rc) ? probe::damaged : probe::failed;
    };
    std::string text;
    int rc = QueryText(db, "PRAGMA user_version", text);
    if (rc != SQLITE_OK) return fail(rc);
    // The format comes first: the layout test below knows only this build's table, and would call
    // a newer file damaged.
    version = std::atoll(text.c_str());
    if (version > kFormatVersion) {
        why = "format " + text;
        return probe::newer;
    }
    rc = QueryText(db, "PRAGMA quick_check", text);
    if (rc != SQLITE_OK) return fail(rc);
    if (text != "ok") {
        why = "quick_check: " + text;
        return probe::damaged;
    }
    std::string tables;
    rc = QueryText(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table'", tables);
    if (rc != SQLITE_OK) return fail(rc);
    // No table at all means a file that was created but never set up. CheckAndPrepare then makes
    // the table in it.
    fresh = tables == "0";
    if (!fresh) {
        std::string columns;
        rc = QueryText(db, "SELECT group_concat(name, ',') FROM (SELECT name FROM pragma_table_info('prefs') ORDER BY cid)",
                       columns);
        if (rc != SQLITE_OK) return fail(rc);
        // The columns are joined in the order of their definition. If there is no prefs table the
        // list is empty, which fails the same test.
        if (columns != "key,value") {
            why = "no prefs table of the expected layout";
            return probe::damaged;
        }
    }
    if (mUnread && !fresh) {
        // The run began without this save: only an empty one may take its changes.
        rc = QueryText(db, "SELECT count(*) FROM prefs", text);
        if (rc != SQLITE_OK) return fail(rc);
        if (text != "0") {
            why = text + " values";
            return probe::held_back;
        }
    }
    return probe::ok;
}

// Order matters: the contents are judged first, the backup comes before any write, then WAL and
// the format are set, the rows loaded and the statements prepared. A failure at any step returns
// at once and TryOpen closes the connection.
SqlitePrefStore::probe SqlitePrefStore::CheckAndPrepare(const std::string& path, std::string& why) {
    // Until the file is known good, closing must not checkpoint a log into it.
    sqlite3_db_config(mDb, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A set waits this long for a truncating checkpoint of the checkpoint thread.
    sqlite3_busy_timeout(mDb, 1000);
    auto fail = [&](int rc) {
        why = std::string(sqlite3_errmsg(mDb)) + ", code " + std::to_string(rc);
        return IsDamage(rc) ? probe::damaged : probe::failed;
    };

    bool fresh = false;
    long long version = 0;
    if (probe checked = CheckContents(mDb, why, fresh, version); checked != probe::ok) return checked;
    std::string text;
    int rc = SQLITE_OK;

    // The copy is taken before this run's first write, so a bad run can be undone by hand.
    if (!fresh && !mBackedUp) {
        // A fresh store has nothing worth copying. mBackedUp is set only on success, so a failed
        // copy is tried again at the next open, while a reopen after a good one does not copy
        // values this run has already changed.
        std::string error;
        mBackupTmp = PrefBackups::Copy(mDb, mDir + "/backups", error);
        if (mBackupTmp)
            mBackedUp = true;
        else
            Report(Log::level::warning, "prefs: no backup this run: " + error);
    }

    rc = QueryText(mDb, "PRAGMA journal_mode=WAL", text);
    if (rc != SQLITE_OK) return fail(rc);
    if (text != "wal") {
        why = "cannot use WAL (journal mode stays " + text + ")";
        return probe::failed;
    }
    // In WAL mode this skips the disk sync at each commit and syncs around checkpoints: commits
    // are quick, and an OS crash can cost only the latest ones.
    rc = Exec(mDb, "PRAGMA synchronous=NORMAL");
    if (rc != SQLITE_OK) return fail(rc);
    // This call replaces any WAL hook on the connection, so it has to come before OpenOnce
    // installs its own; the other way round the log length would no longer be reported.
    sqlite3_wal_autocheckpoint(mDb, 0); // the checkpoint thread does it
    rc = QueryText(mDb, "PRAGMA page_size", text);
    if (rc != SQLITE_OK) return fail(rc);
    // The lower bound is SQLite's smallest page, so the log size worked out in the hook cannot
    // become zero through an unreadable answer.
    mPageSize = std::max(512LL, std::atoll(text.c_str()));
    if (fresh) {
        // Table and format number are committed together, so a crash leaves either no table or a
        // complete store. The value column has no type on purpose: SQLite then keeps integers,
        // floats and text as they were bound, and LoadRows tells them apart by that.
        std::string create = "BEGIN IMMEDIATE; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID; "
                             "PRAGMA user_version = " + std::to_string(kFormatVersion) + "; COMMIT;";
        rc = Exec(mDb, create.c_str());
    } else if (version < kFormatVersion) {
        // A store with a lower number already passed the layout test, so only its number is
        // raised.
        rc = Exec(mDb, ("PRAGMA user_version = " + std::to_string(kFormatVersion)).c_str());
    }
    if (rc != SQLITE_OK) {
        // The reason is taken before the rollback, whose own result would replace the connection's
        // message.
        probe result = fail(rc);
        // Autocommit is off only if BEGIN succeeded and a later statement failed, and only then is
        // there a transaction to undo.
        if (!sqlite3_get_autocommit(mDb)) Exec(mDb, "ROLLBACK");
        return result;
    }
    rc = QueryText(mDb, "PRAGMA max_page_count", text);
    if (rc != SQLITE_OK) return fail(rc);
    // The cap applies to the connection and is not stored in the file, so the default is noted
    // here while it is still in force.
    mDefaultMaxPages = std::atoll(text.c_str());

    // Keys changed in memory while the disk was refusing writes keep their memory values.
    rc = LoadRows(mDb, path);
    if (rc != SQLITE_DONE) return fail(rc);

    struct Statement {
        sqlite3_stmt** slot;
        const char* sql;
    };
    // Prepared last because the first three need the prefs table, which a fresh store gets only
    // above. If one fails, the slots already filled are finalized by CloseDb.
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
    // The file has passed its checks, so closing may again bring the log into it.
    sqlite3_db_config(mDb, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return probe::ok;
}

// Copies the rows into mCache and leaves out keys whose newer value exists only in memory. Any
// result but SQLITE_DONE means that reading stopped early.
int SqlitePrefStore::LoadRows(sqlite3* db, const std::string& path) {
    int outOfRange = 0;
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &select, nullptr);
    // rc steers the loop: SQLITE_OK asks for the next row, so each path through the body sets it
    // back before going on. A failed prepare never enters, and SQLITE_DONE or an error from step
    // ends it.
    while (rc == SQLITE_OK && (rc = sqlite3_step(select)) == SQLITE_ROW) {
        const void* keyBytes = sqlite3_column_blob(select, 0);
        std::size_t keySize = static_cast<std::size_t>(sqlite3_column_bytes(select, 0));
        // An empty key comes as a null pointer with size 0, hence the test. Using the size instead
        // of a terminator keeps keys that contain zero bytes whole.
        std::string key = keySize ? std::string(static_cast<const char*>(keyBytes), keySize) : std::string();
        // If "volume" is 5 on disk and was set to 7 while writes failed, it is in mHeld and 7
        // stays. A waiting DeleteAll covers the whole table, so then no row is taken.
        if (mHeldDeleteAll || mHeld.contains(key)) {
            rc = SQLITE_OK;
            continue;
        }
        PrefValue value;
        switch (sqlite3_column_type(select, 1)) {
        case SQLITE_INTEGER: {
            sqlite3_int64 i = sqlite3_column_int64(select, 1);
            // SQLite integers have 64 bits: 3000000000 is valid in the file but above INT_MAX
            // (2147483647). It is skipped, since a cast would turn it into a different number.
            if (i < INT_MIN || i > INT_MAX) {
                if (++outOfRange <= LogDigest::kShown)
                    Report(Log::level::warning, "prefs: " + path + ": \"" + Log::Excerpt(key) + "\" holds " +
                                                    std::to_string(i) + ", out of range for an int; ignored");
                rc = SQLITE_OK;
                continue;
            }
            value.data = static_cast<int>(i);
            break;
        }
        // A float widened to double for storage comes back exactly when narrowed again.
        case SQLITE_FLOAT: value.data = static_cast<float>(sqlite3_column_double(select, 1)); break;
        // SQLite has no NaN and stores one as NULL, so NULL is read back as NaN.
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
    // Only the first kShown values get a line of their own; this one gives the rest and the total,
    // so a file full of them cannot flood the log.
    if (outOfRange > LogDigest::kShown)
        Report(Log::level::warning, "prefs: " + path + ": " + std::to_string(outOfRange - LogDigest::kShown) +
                                        " more values out of range for an int, ignored (" + std::to_string(outOfRange) +
                                        " in all)");
    return rc;
}

bool SqlitePrefStore::MoveAside(const std::string& path) {
    // Kept files are never replaced: a name is taken only when it and its -wal and -shm
    // are all free, and the move itself refuses an existing name.
    const std::string base = path + ".damaged-" + PrefBackups::Stamp();
    // lstat also finds a link to nothing, and an error other than "no such file" counts as taken,
    // so a name that cannot be checked is passed over.
    auto taken = [](const std::string& name) {
        struct stat st{};
        return ::lstat(name.c_str(), &st) == 0 || errno != ENOENT;
    };
    std::string target;
    // Starts as "taken" so that the loop runs; a skipped name leaves it so. Success or any other
    // error ends the search, since a different name would not help against a read-only folder.
    int err = EEXIST;
    for (int n = 1; n <= kMaxDamagedNames && err == EEXIST; ++n) {
        target = n == 1 ? base : base + "_" + std::to_string(n);
        if (taken(target) || taken(target + "-wal") || taken(target + "-shm")) continue;
        // If the name was taken after the look-up, this returns EEXIST and the next number is
        // tried.
        err = RenameNoReplace(path, target);
    }
    if (err == EEXIST) {
        Report(Log::level::error, "prefs: no free name to move " + path + " aside (" + base + "_2.._" +
                                      std::to_string(kMaxDamagedNames) +
                                      " are all kept files); it stays where it is, running on values in memory");
        // Running out of names is no system error, so OpenOnce gets 0 and picks the general "not
        // saving" notice.
        mFailErrno = 0;
        return false;
    }
    if (err != 0) {
        mFailErrno = err;
        Report(Log::level::error, "prefs: cannot move " + path + " aside (" + std::strerror(err) +
                                      "); nothing deleted, running on values in memory");
        return false;
    }
    // The log and its index go with it: a stale log left here would be replayed into the fresh store.
    for (const char* suffix : {"-wal", "-shm"}) {
        // Here the same test asks whether the side file is present at all; an absent one needs no
        // move.
        if (!taken(path + suffix)) continue;
        if (int sideErr = RenameNoReplace(path + suffix, target + suffix); sideErr != 0) {
            mFailErrno = sideErr;
            Report(Log::level::error, "prefs: cannot move " + path + suffix + " aside (" + std::strerror(sideErr) +
                                          "); nothing deleted, running on values in memory");
            return false;
        }
    }
    Report(Log::level::warning, "prefs: moved the damaged store to " + target + "; starting a fresh store at " + path);
    return true;
}

// Gets the values of a store that cannot be opened in place, through a copy of its bytes in
// memory. It ends by setting mRead when nothing is left to protect, or through Unread or HoldBack
// when the save must not be written over.
void SqlitePrefStore::ReadSnapshot(const std::string& path) {
    std::string image;
    std::string why;
    switch (PrefSnapshot::Read(path, mIgnoreLog, image, why)) {
    case PrefSnapshot::result::missing:
        // With mRead set, a later successful open may create the store and take this run's
        // changes.
        mRead = true; // nothing was saved yet: there is nothing to keep safe
        return;
    case PrefSnapshot::result::no_access:
        mFailNotice = StoreNotice::noAccess;
        Unread(path, why);
        return;
    case PrefSnapshot::result::error:
        mFailNotice = StoreNotice::unread;
        Unread(path, why);
        return;
    case PrefSnapshot::result::damaged:
        Report(Log::level::warning, "prefs: " + path + " is damaged (" + why + "); left where it is");
        return;
    case PrefSnapshot::result::ok: break;
    }
    sqlite3* db = PrefSnapshot::Open(image, why);
    if (!db) {
        Unread(path, why);
        return;
    }
    bool fresh = false;
    long long version = 0;
    probe checked = CheckContents(db, why, fresh, version);
    // Starts as "every row read", so a snapshot without tables passes the final test although
    // LoadRows is not called for it.
    int rc = SQLITE_DONE;
    if (checked == probe::ok && !fresh) rc = LoadRows(db, path);
    sqlite3_close(db);
    if (checked == probe::held_back) {
        HoldBack(path, why);
    } else if (checked == probe::damaged) {
        Report(Log::level::warning, "prefs: " + path + " is damaged (" + why + "); left where it is");
    } else if (checked == probe::newer) {
        Report(Log::level::warning, "prefs: " + path + " was written by a newer version of the game (" + why +
                                        "); not read, left untouched");
        mRead = true; // changes go beside it once writing works, never into it
    } else if (checked != probe::ok || rc != SQLITE_DONE) {
        // If the checks passed but loading the rows failed, WHY may be empty and the code's own
        // text stands in.
        Unread(path, why.empty() ? std::string(sqlite3_errstr(rc)) : why);
    } else {
        mRead = true;
        // The save's values are in memory now, so writing to that file later no longer loses them.
        mUnread = false;
        if (!fresh)
            Report(Log::level::warning,
                   "prefs: read " + std::to_string(mCache.Size()) + " values from " + path + " without writing");
    }
}

// The flag takes effect in CheckContents: at a later open, a store that holds values gives
// held_back, and only one without any is accepted. The notice follows mFailNotice, so that has to
// be set before the call.
void SqlitePrefStore::Unread(const std::string& path, const std::string& why) {
    mUnread = true;
    Report(Log::level::error, "prefs: cannot read " + path + " (" + why +
                                  "); nothing is written over it until it can be read, running on values in memory");
    if (!mToldUnread) {
        Notice(mFailNotice == StoreNotice::noAccess ? StoreNotice::noAccess : StoreNotice::unread);
        mToldUnread = true;
    }
}

// Nothing here clears mDetached, so Open refuses for the rest of the run. That also makes this
// notice a single one without a flag of its own.
void SqlitePrefStore::HoldBack(const std::string& path, const std::string& why) {
    mDetached = true;
    mUnread = false;
    Report(Log::level::warning, "prefs: " + path + " can be read now (" + why +
                                    "), but this run began without it; nothing of this run is written over it "
                                    "(restart the game to continue that save)");
    Notice(StoreNotice::restart);
}

void SqlitePrefStore::CloseDb() {
    for (sqlite3_stmt** stmt : {&mUpsert, &mDelete, &mDeleteAll, &mBegin, &mCommit, &mRollback}) {
        // Statements go before the connection, because sqlite3_close refuses to close while any is
        // left. Finalizing null does nothing, so this also works after a half-finished
        // CheckAndPrepare, and the cleared pointers allow a second call.
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    sqlite3_close(mDb);
    mDb = nullptr;
}

void SqlitePrefStore::Notice(StoreNotice n) { mNotices.push_back(n); }

// Looks at both codes because SQLite often says only "cannot open" while errno has the cause:
// SQLITE_CANTOPEN with EROFS gives readOnly, with ENOSPC notSaving. A full disk is tested first,
// so it wins when the two codes point to different causes.
StoreNotice SqlitePrefStore::NoticeFor(int rc, int sysErrno) {
    // Masked for the extended codes: 1544 (read-only directory) & 0xff = 8, which is
    // SQLITE_READONLY.
    const int primary = rc & 0xff;
    if (primary == SQLITE_FULL || sysErrno == ENOSPC || sysErrno == EDQUOT) return StoreNotice::notSaving;
    if (primary == SQLITE_READONLY || primary == SQLITE_PERM || sysErrno == EACCES || sysErrno == EPERM ||
        sysErrno == EROFS)
        return StoreNotice::readOnly;
    return StoreNotice::notSaving;
}

} // namespace eng
