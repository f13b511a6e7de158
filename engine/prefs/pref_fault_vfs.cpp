// Fault injection for the preference store: a disk that is full, for every connection.
#include "engine/prefs/pref_fault_vfs.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <sqlite3.h>

namespace eng {

namespace {

// Puts a pass-through layer in front of SQLite's default file layer and makes calls that would
// grow a file fail while this flag is set. SQLite reaches gVfs to open files and kMethods to work
// on an opened one; both hand the work to the real layer, kept in gReal and in the file object.
// Install has to run first, since it fills gReal. Of the forwarded calls only writes, truncations
// and shared-memory mapping look at the flag, so a switch also takes effect on files already open
// through this layer.
std::atomic<bool> gFull{false};
sqlite3_vfs* gReal = nullptr;
sqlite3_vfs gVfs;

// Our file object, with the real layer's object right behind it in the same block.
struct FaultFile {
    // Must stay the first member: SQLite holds a sqlite3_file pointer to this object, and Real and
    // Open cast it back to FaultFile.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<FaultFile*>(f)->real; }

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* buf, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), buf, amount, offset);
}
int Write(sqlite3_file* f, const void* buf, int amount, sqlite3_int64 offset) {
    if (gFull.load()) {
        sqlite3_int64 size = 0;
        // The end of the write decides. In a file of 8192 bytes, 4096 bytes at offset 4096 end at
        // 8192 and pass; the same write at offset 8192 would end at 12288 and gets SQLITE_FULL. A
        // size that cannot be read counts as full too.
        if (Real(f)->pMethods->xFileSize(Real(f), &size) != SQLITE_OK || offset + amount > size) return SQLITE_FULL;
    }
    return Real(f)->pMethods->xWrite(Real(f), buf, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (gFull.load()) {
        sqlite3_int64 now = 0;
        // Shrinking or keeping the size needs no space, so only a target beyond the present size
        // is refused.
        if (Real(f)->pMethods->xFileSize(Real(f), &now) != SQLITE_OK || size > now) return SQLITE_FULL;
    }
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReserved(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    // A new region of the index must be allocated on disk first.
    if (gFull.load() && extend) return SQLITE_IOERR_SHMSIZE;
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), offset, p); }

// The entries are positional and must follow the order of sqlite3_io_methods; version 3 promises
// SQLite the table up to xUnfetch. The forwards do not check the real table's version, so the real
// layer has to offer the same set.
const sqlite3_io_methods kMethods = {3,         Close,       Read,      Write,         Truncate,    Sync,
                                     FileSize,  Lock,        Unlock,    CheckReserved, FileControl, SectorSize,
                                     DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, Fetch, Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* f = reinterpret_cast<FaultFile*>(file);
    // The real object starts right after this struct, so the block SQLite allocates must hold
    // both; Install announces that sum in szOsFile.
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    int rc = gReal->xOpen(gReal, name, f->real, flags, outFlags);
    // The real layer may leave no methods on failure; then SQLite must not call ours either.
    file->pMethods = rc == SQLITE_OK && f->real->pMethods ? &kMethods : nullptr;
    return rc;
}
// SQLite passes this layer's own vfs to these calls, so each one puts gReal in its place, the
// object the real functions expect.
int Delete(sqlite3_vfs*, const char* name, int syncDir) { return gReal->xDelete(gReal, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return gReal->xAccess(gReal, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return gReal->xFullPathname(gReal, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return gReal->xDlOpen(gReal, name); }
void DlError(sqlite3_vfs*, int size, char* out) { gReal->xDlError(gReal, size, out); }
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) { return gReal->xDlSym(gReal, handle, symbol); }
void DlClose(sqlite3_vfs*, void* handle) { gReal->xDlClose(gReal, handle); }
int Randomness(sqlite3_vfs*, int size, char* out) { return gReal->xRandomness(gReal, size, out); }
int Sleep(sqlite3_vfs*, int micros) { return gReal->xSleep(gReal, micros); }
int CurrentTime(sqlite3_vfs*, double* out) { return gReal->xCurrentTime(gReal, out); }
int GetLastError(sqlite3_vfs*, int size, char* out) { return gReal->xGetLastError(gReal, size, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return gReal->xCurrentTimeInt64(gReal, out); }

void Install() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Has to come before the registration below: afterwards the default found here would be
        // this layer itself, and every forward would call itself without end.
        gReal = sqlite3_vfs_find(nullptr);
        std::memset(&gVfs, 0, sizeof gVfs);
        // Version 2 ends at xCurrentTimeInt64, so SQLite does not look for the system-call entries
        // of version 3, which stay zero.
        gVfs.iVersion = 2;
        gVfs.szOsFile = static_cast<int>(sizeof(FaultFile)) + gReal->szOsFile;
        gVfs.mxPathname = gReal->mxPathname;
        gVfs.zName = "saltwake-faults";
        gVfs.xOpen = Open;
        gVfs.xDelete = Delete;
        gVfs.xAccess = Access;
        gVfs.xFullPathname = FullPathname;
        gVfs.xDlOpen = DlOpen;
        gVfs.xDlError = DlError;
        gVfs.xDlSym = DlSym;
        gVfs.xDlClose = DlClose;
        gVfs.xRandomness = Randomness;
        gVfs.xSleep = Sleep;
        gVfs.xCurrentTime = CurrentTime;
        gVfs.xGetLastError = GetLastError;
        gVfs.xCurrentTimeInt64 = CurrentTimeInt64;
        // The 1 makes it the default for connections opened from now on without naming a vfs;
        // those already open keep the layer they began with. SQLite keeps the pointer, which is
        // why gVfs is static.
        sqlite3_vfs_register(&gVfs, 1);
    });
}

} // namespace

void PrefFaultVfs::SetDiskFull(bool full) {
    // Installs even when FULL is false, so a test can call this before opening its store and fill
    // the disk later under the open connection.
    Install();
    gFull.store(full);
}

bool PrefFaultVfs::DiskFull() { return gFull.load(); }

} // namespace eng
