/*
 * Puts a wrapper in front of SQLite's default file system and injects one chosen fault. Opening a
 * file builds a wrapper file whose method table forwards to the real file, except where the fault
 * makes a call fail early. The fault is copied into the file at open, so later file calls don't
 * need the file system object. The constructor makes the wrapper the default and the destructor
 * restores the real one and frees the wrapper, so connections opened in between must be closed
 * first.
 */
#include "tests/engine/store/ScopedDiskFault.h"

#include <sqlite3.h>

#include <sys/stat.h>

#include <cstring>
#include <string_view>

namespace testing_support {

// The faulty file system: a copy of the real one with its own open and delete, and the fault to apply.
struct FaultyVfs {
    sqlite3_vfs vfs{};
    sqlite3_vfs* real = nullptr;
    DiskFault fault = DiskFault::Full;
};

namespace {

// The faulty file: SQLite's file structure first, then the real file's own structure right after it.
struct FaultyFile {
    // Must stay the first member: SQLite hands back a sqlite3_file pointer, and Real and FaultOf
    // cast it straight to FaultyFile.
    sqlite3_file base;
    sqlite3_file* real;
    DiskFault fault;
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<FaultyFile*>(file)->real;
}
DiskFault FaultOf(sqlite3_file* file) {
    return reinterpret_cast<FaultyFile*>(file)->fault;
}

int Close(sqlite3_file* file) {
    return Real(file)->pMethods->xClose(Real(file));
}
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    if (FaultOf(file) == DiskFault::ReadError) {
        return SQLITE_IOERR_READ;
    }
    return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    // The offset doesn't matter: overwriting bytes the file already has fails too, while Truncate
    // and Sync still go through.
    if (FaultOf(file) == DiskFault::Full) {
        return SQLITE_FULL;
    }
    return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Real(file)->pMethods->xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags) {
    return Real(file)->pMethods->xSync(Real(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xLock(Real(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* out) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) {
    return Real(file)->pMethods->xFileControl(Real(file), op, arg);
}
int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
    // With extend at zero the caller only asks for a region that already exists, so that request
    // is forwarded even on a full disk.
    if (FaultOf(file) == DiskFault::Full && extend != 0) {
        return SQLITE_IOERR_SHMSIZE;  // what the real one reports when the index file cannot grow
    }
    return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) {
    Real(file)->pMethods->xShmBarrier(Real(file));
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}
// No memory-mapped reads: every page goes through Read, so a read fault covers them all.
int Fetch(sqlite3_file*, sqlite3_int64, int, void** out) {
    *out = nullptr;
    return SQLITE_OK;
}
int Unfetch(sqlite3_file*, sqlite3_int64, void*) {
    return SQLITE_OK;
}

// SQLite reads this table by position, so the order must match sqlite3_io_methods. Version 3 tells
// it that the shared-memory calls and the Fetch pair are present.
const sqlite3_io_methods kFaultyMethods = {
    3,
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
    Fetch,
    Unfetch,
};

FaultyVfs& VfsOf(sqlite3_vfs* vfs) {
    return *static_cast<FaultyVfs*>(vfs->pAppData);
}

// SQLite passes a null name for temporary files; these count as not existing, so Open refuses them
// under ReadOnlyFolder.
bool FileExists(const char* name) {
    struct stat info {};
    return name != nullptr && stat(name, &info) == 0;
}

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    FaultyVfs& faulty = VfsOf(vfs);
    auto* wrapper = reinterpret_cast<FaultyFile*>(file);
    // SQLite calls xClose only when pMethods is set, so clearing it first lets the early return
    // below leave nothing to close.
    wrapper->base.pMethods = nullptr;
    // The real file lives in the bytes right behind the wrapper, which szOsFile reserves in the
    // constructor.
    wrapper->real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
    wrapper->fault = faulty.fault;
    if (faulty.fault == DiskFault::ReadOnlyFolder && !FileExists(name)) {
        return SQLITE_CANTOPEN;
    }
    if (faulty.fault == DiskFault::ReadOnlyFile && (flags & SQLITE_OPEN_MAIN_DB) != 0) {
        // The access modes exclude each other, so read-write and create are cleared before
        // read-only is set: 0x2 | 0x4 becomes 0x1, and the other bits stay. Journal and WAL files
        // keep their flags.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    int code = faulty.real->xOpen(faulty.real, name, wrapper->real, flags, outFlags);
    // Depends on pMethods and not on the result code, because a failed open may still set it and
    // then expects a close, which must reach the real file through the wrapper.
    if (wrapper->real->pMethods != nullptr) {
        wrapper->base.pMethods = &kFaultyMethods;
    }
    return code;
}

int Delete(sqlite3_vfs* vfs, const char* name, int syncDirectory) {
    FaultyVfs& faulty = VfsOf(vfs);
    if (faulty.fault == DiskFault::ReadOnlyFolder) {
        return SQLITE_IOERR_DELETE;
    }
    return faulty.real->xDelete(faulty.real, name, syncDirectory);
}

int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
    sqlite3_vfs* real = VfsOf(vfs).real;
    return real->xAccess(real, name, flags, out);
}

int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    sqlite3_vfs* real = VfsOf(vfs).real;
    return real->xFullPathname(real, name, size, out);
}

}  // namespace

ScopedDiskFault::ScopedDiskFault(DiskFault fault) : vfs_(std::make_unique<FaultyVfs>()) {
    // Has to run before the registration below, after which a null name would find the wrapper
    // itself.
    vfs_->real = sqlite3_vfs_find(nullptr);
    vfs_->fault = fault;
    // Everything else (randomness, time, sleeping, dynamic loading) is the real one's, unchanged.
    vfs_->vfs = *vfs_->real;
    vfs_->vfs.pNext = nullptr;
    vfs_->vfs.zName = "faulty-disk";
    // Replaces the pointer copied from the real one, so that VfsOf can get back here. The real
    // functions are called with their own structure and still see their own data.
    vfs_->vfs.pAppData = vfs_.get();
    // SQLite allocates this many bytes for a file: a 24-byte wrapper and a 120-byte real file
    // would need 144.
    vfs_->vfs.szOsFile = static_cast<int>(sizeof(FaultyFile)) + vfs_->real->szOsFile;
    vfs_->vfs.xOpen = Open;
    vfs_->vfs.xDelete = Delete;
    vfs_->vfs.xAccess = Access;
    vfs_->vfs.xFullPathname = FullPathname;
    sqlite3_vfs_register(&vfs_->vfs, 1);
}

ScopedDiskFault::~ScopedDiskFault() {
    sqlite3_vfs_unregister(&vfs_->vfs);
    // Registering a file system that is already registered is allowed, and the 1 makes it the
    // default again.
    sqlite3_vfs_register(vfs_->real, 1);
}

}  // namespace testing_support
