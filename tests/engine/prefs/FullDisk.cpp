/*
 * Puts a file system of its own in front of SQLite's default one, which can refuse writes and
 * counts syncs. Constructing a FullDisk makes it the default, so a connection opened afterwards
 * without naming a file system reaches Open, which pairs each shim file with a real one; the file
 * functions find the real file through that pair. The state is global because SQLite calls plain
 * functions, and that leaves room for one FullDisk at a time.
 */
#include "FullDisk.h"

#include <atomic>
#include <stdexcept>

#include <sqlite3.h>

namespace {

// Wraps the default file system: each file is our header followed by the real file, and every call but
// a write passes straight through.
std::atomic<bool> g_full{false};
// Neither the constructor nor the destructor resets this, so compare two readings instead of
// relying on an absolute count.
std::atomic<int> g_syncs{0};
// Null while no FullDisk lives, which is what the constructor tests.
sqlite3_vfs* g_real = nullptr;

// `base` must stay the first member: SQLite passes a sqlite3_file pointer, and Real casts it back
// to the whole struct.
struct ShimFile {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<ShimFile*>(file)->real; }

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), out, amount, offset);
}
// Only writes fail. Reads, locks and truncation still work, so a connection can roll back and go
// on reading while the disk is full.
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    if (g_full) return SQLITE_FULL;
    return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
// Counted before the real sync runs, so one that fails is counted too.
int Sync(sqlite3_file* f, int flags) {
    ++g_syncs;
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
// Version 2: no memory-mapped reads, so every read comes through Read.
const sqlite3_io_methods kMethods = {2,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     nullptr,
                                     nullptr};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* shim = reinterpret_cast<ShimFile*>(file);
    // SQLite calls xClose after a failed open when pMethods is set. It therefore stays null until
    // the real file is open.
    shim->base.pMethods = nullptr;
    // The real file's storage begins right behind the shim, in the room that szOsFile reserves.
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    // The real file system gets itself as the first argument, not the shim, because its functions
    // may read their own fields from it.
    const int code = g_real->xOpen(g_real, name, shim->real, flags, outFlags);
    if (code == SQLITE_OK) shim->base.pMethods = &kMethods;
    return code;
}
int Delete(sqlite3_vfs*, const char* name, int syncDir) { return g_real->xDelete(g_real, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return g_real->xAccess(g_real, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return g_real->xFullPathname(g_real, name, size, out);
}
int Randomness(sqlite3_vfs*, int size, char* out) { return g_real->xRandomness(g_real, size, out); }
int Sleep(sqlite3_vfs*, int micros) { return g_real->xSleep(g_real, micros); }
int CurrentTime(sqlite3_vfs*, double* out) { return g_real->xCurrentTime(g_real, out); }
int GetLastError(sqlite3_vfs*, int size, char* out) { return g_real->xGetLastError(g_real, size, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return g_real->xCurrentTimeInt64(g_real, out); }

// SQLite keeps the pointer and links the struct into its list, so it has to live as long as it is
// registered.
sqlite3_vfs g_shim{};

}  // namespace

FullDisk::FullDisk() {
    // A second FullDisk would find the shim as the default and make it forward to itself without
    // end.
    if (g_real) throw std::logic_error("one FullDisk at a time");
    g_real = sqlite3_vfs_find(nullptr);
    // From version 2 on, SQLite may call xCurrentTimeInt64.
    g_shim.iVersion = 2;
    // SQLite allots this many bytes per open file, so it must cover the shim and the real file
    // behind it.
    g_shim.szOsFile = static_cast<int>(sizeof(ShimFile)) + g_real->szOsFile;
    g_shim.mxPathname = g_real->mxPathname;
    g_shim.zName = "full-disk";
    g_shim.xOpen = Open;
    g_shim.xDelete = Delete;
    g_shim.xAccess = Access;
    g_shim.xFullPathname = FullPathname;
    g_shim.xDlOpen = nullptr;
    g_shim.xRandomness = Randomness;
    g_shim.xSleep = Sleep;
    g_shim.xCurrentTime = CurrentTime;
    g_shim.xGetLastError = GetLastError;
    g_shim.xCurrentTimeInt64 = CurrentTimeInt64;
    sqlite3_vfs_register(&g_shim, 1);
}

FullDisk::~FullDisk() {
    sqlite3_vfs_unregister(&g_shim);
    sqlite3_vfs_register(g_real, 1);
    g_real = nullptr;
    // The flag is global: left set, it would make the next FullDisk start out full.
    g_full = false;
}

void FullDisk::SetFull(bool full) { g_full = full; }

int FullDisk::Syncs() const { return g_syncs; }
