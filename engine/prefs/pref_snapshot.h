// Reading a preference store file and its write-ahead log into memory, writing nothing.
#pragma once

#include <string>

struct sqlite3;

namespace eng {

// For a store that SQLite cannot open where it lies (a full disk, a read-only folder with
// a log left by a crash, a file that cannot be written): the file's bytes are read, the
// committed transactions of its -wal are applied to them the way SQLite recovers a log
// (frames up to the last commit whose salts and running checksums hold), and the result
// is opened as a read-only database in memory. Nothing is created, written or locked in
// the folder, so it works where SQLite's own read-only open needs a -shm it cannot make.
class PrefSnapshot {
public:
    enum class result {
        ok,        // image holds the store as its last committed transaction left it
        missing,   // there is no file at PATH (and no log): nothing was saved yet
        no_access, // the file or its log exists but may not be read (permission)
        damaged,   // the bytes are not a store (not SQLite, cut short, a log of another page size)
        error,     // another read error; WHY says which
    };

    // Reads PATH and, unless ignoreLog, PATH-wal. A log that is missing, empty, or whose
    // header does not check out adds nothing (SQLite would ignore it too).
    static result Read(const std::string& path, bool ignoreLog, std::string& image, std::string& why);

    // A read-only in-memory connection over IMAGE (an empty image is an empty store), or
    // nullptr with WHY set. The caller closes it with sqlite3_close.
    static sqlite3* Open(const std::string& image, std::string& why);
};

} // namespace eng
