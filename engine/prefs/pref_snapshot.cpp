// Reading a preference store and its write-ahead log into memory, writing nothing.
#include "engine/prefs/pref_snapshot.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace eng {

namespace {

// Rebuilds in memory what a SQLite database file and its write-ahead log hold together. Read loads
// both files through ReadAll, lets ApplyLog lay the committed pages over the image, and checks the
// opening bytes; Open then gives a finished image to an in-memory connection. The two files are
// read one after the other without a lock, so the image is consistent only if nobody writes or
// checkpoints them meanwhile.
constexpr std::size_t kLogHeader = 32;
constexpr std::size_t kFrameHeader = 24;
constexpr std::uint32_t kLogVersion = 3007000;

std::uint32_t Be32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
std::uint32_t Le32(const unsigned char* p) {
    return (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
}

// The log's running checksum: pairs of 32-bit words in the byte order the log's magic names.
void Checksum(bool bigEndian, const unsigned char* data, std::size_t size, std::uint32_t& s0, std::uint32_t& s1) {
    // Takes 8 bytes a step, which fits both the headers and the pages it is given; the sums wrap
    // at 32 bits. The order matters, as s1 adds the new s0: from 0 and 0, the words 1 and 2 give
    // s0 = 1 and s1 = 2 + 1 = 3.
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
        const std::uint32_t x0 = bigEndian ? Be32(data + i) : Le32(data + i);
        const std::uint32_t x1 = bigEndian ? Be32(data + i + 4) : Le32(data + i + 4);
        s0 += x0 + s1;
        s1 += x1 + s0;
    }
}

// The bit test holds only for powers of two: 4096 & 4095 is 0, while 1536 & 1535 is 1024. Zero
// would pass it too, so the range check is needed as well.
bool ValidPageSize(std::uint32_t size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

enum class readResult { ok, missing, no_access, error };

// The whole of a regular file; errno-style reasons in WHY.
readResult ReadAll(const std::string& path, std::string& out, std::string& why) {
    // Non-blocking, so that a pipe put where the file should be cannot stall the start.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // Saved at once, because building the text below may change errno.
        const int err = errno;
        why = path + ": " + std::strerror(err);
        if (err == ENOENT) return readResult::missing;
        return err == EACCES || err == EPERM ? readResult::no_access : readResult::error;
    }
    struct stat st{};
    // Opening a directory or a pipe for reading can succeed, so the type is checked on the
    // descriptor itself.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = path + " is not a regular file";
        ::close(fd);
        return readResult::error;
    }
    out.clear();
    // Only a hint; the loop reads to the end of the file even if its size has changed since.
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = path + ": " + std::strerror(errno);
            ::close(fd);
            return readResult::error;
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return readResult::ok;
}

// Applies the committed frames of LOG to IMAGE. False with WHY when the log belongs to a
// store of another page size (it cannot be this store's log).
bool ApplyLog(const std::string& log, std::string& image, std::string& why) {
    // True here means that the log adds nothing and the image stays as it is. Read also comes this
    // way with an empty string when the log is missing or ignored.
    if (log.size() < kLogHeader) return true;
    const auto* h = reinterpret_cast<const unsigned char*>(log.data());
    const std::uint32_t magic = Be32(h);
    if (magic != 0x377f0682 && magic != 0x377f0683) return true;
    const bool bigEndian = (magic & 1) != 0;
    const std::uint32_t pageSize = Be32(h + 8);
    if (Be32(h + 4) != kLogVersion || !ValidPageSize(pageSize)) return true;
    std::uint32_t s0 = 0, s1 = 0;
    // Covers the first 24 header bytes; the expected sums are in the last 8. s0 and s1 then carry
    // on into the frames, so a frame holds only if everything before it does.
    Checksum(bigEndian, h, 24, s0, s1);
    if (s0 != Be32(h + 24) || s1 != Be32(h + 28)) return true;

    struct Frame {
        std::uint32_t page;
        std::size_t offset;
    };
    std::vector<Frame> frames;
    std::size_t committed = 0;
    std::uint32_t committedPages = 0;
    const std::size_t frameSize = kFrameHeader + pageSize;
    // A frame cut short by the end of the file is left out. With 4096-byte pages a frame takes
    // 4120 bytes: the first starts at 32, the second at 4152 with its page at 4176.
    for (std::size_t at = kLogHeader; at + frameSize <= log.size(); at += frameSize) {
        const auto* f = h + at;
        const std::uint32_t page = Be32(f);
        // A log that starts again from its beginning gets new salts, so a frame with other salts
        // is left over from an earlier round and ends the scan.
        if (page == 0 || std::memcmp(f + 8, h + 16, 8) != 0) break;
        Checksum(bigEndian, f, 8, s0, s1);
        Checksum(bigEndian, f + kFrameHeader, pageSize, s0, s1);
        if (s0 != Be32(f + 16) || s1 != Be32(f + 20)) break;
        frames.push_back({page, at + kFrameHeader});
        // A nonzero count marks the last frame of a transaction and gives the database size in
        // pages after it. Frames beyond the last such mark were never committed and are not
        // applied.
        if (const std::uint32_t pages = Be32(f + 4); pages != 0) {
            committed = frames.size();
            committedPages = pages;
        }
    }
    if (committed == 0) return true;

    if (image.size() >= 100) {
        const auto* d = reinterpret_cast<const unsigned char*>(image.data());
        std::uint32_t dbPageSize = (std::uint32_t{d[16]} << 8) | d[17];
        // 65536 does not fit the 16-bit field, so the file format stores it as 1.
        if (dbPageSize == 1) dbPageSize = 65536;
        if (dbPageSize != pageSize) {
            why = "its log has pages of " + std::to_string(pageSize) + " bytes, the store " +
                  std::to_string(dbPageSize);
            return false;
        }
    }
    // Goes in log order, so a page logged twice ends with its newest content. Pages count from 1:
    // page 3 of 4096 bytes lands at offset 8192.
    for (std::size_t i = 0; i < committed; ++i) {
        const std::size_t offset = static_cast<std::size_t>(frames[i].page - 1) * pageSize;
        if (image.size() < offset + pageSize) image.resize(offset + pageSize, '\0');
        image.replace(offset, pageSize, log, frames[i].offset, pageSize);
    }
    // The last commit decides the size, so pages it dropped from the end of the database go away
    // here.
    image.resize(static_cast<std::size_t>(committedPages) * pageSize, '\0');
    return true;
}

} // namespace

PrefSnapshot::result PrefSnapshot::Read(const std::string& path, bool ignoreLog, std::string& image,
                                        std::string& why) {
    image.clear();
    const readResult main = ReadAll(path, image, why);
    if (main == readResult::no_access) return result::no_access;
    if (main == readResult::error) return result::error;
    std::string log;
    readResult logRead = readResult::missing;
    if (!ignoreLog) {
        logRead = ReadAll(path + "-wal", log, why);
        if (logRead == readResult::no_access) return result::no_access;
        if (logRead == readResult::error) return result::error;
    }
    // A missing database with a log present goes on, as the log alone may build the image. WHY can
    // hold the text of a missing file even when the result is ok.
    if (main == readResult::missing && logRead == readResult::missing) return result::missing;
    if (!ApplyLog(log, image, why)) return result::damaged;
    // Checked after the log is applied, since page 1 may come from there. The 16 bytes include the
    // literal's closing zero.
    if (!image.empty() && (image.size() < 100 || std::memcmp(image.data(), "SQLite format 3", 16) != 0)) {
        why = "not a store file";
        return result::damaged;
    }
    return result::ok;
}

sqlite3* PrefSnapshot::Open(const std::string& image, std::string& why) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK && !image.empty()) {
        const auto size = static_cast<sqlite3_int64>(image.size());
        // The connection takes over this block and releases it with sqlite3_free, so it must come
        // from SQLite's allocator. sqlite3_deserialize also frees it when it fails, so nothing is
        // freed here.
        auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(static_cast<sqlite3_uint64>(size)));
        if (!bytes) {
            rc = SQLITE_NOMEM;
        } else {
            std::memcpy(bytes, image.data(), image.size());
            // An image in memory has no log: mark it a plain rollback-journal file.
            if (bytes[18] == 2) bytes[18] = 1;
            // Bytes 18 and 19 are the write and read format versions, where 2 means write-ahead
            // log. An image from Read is empty or at least 100 bytes long, so both exist.
            if (bytes[19] == 2) bytes[19] = 1;
            rc = sqlite3_deserialize(db, "main", bytes, size, size,
                                     SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
        }
    }
    if (rc != SQLITE_OK) {
        // The text belongs to the connection and has to be copied before the close.
        why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

} // namespace eng
