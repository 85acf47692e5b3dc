#pragma once

#include <memory>

namespace testing_support {

// What the disk does wrong while a ScopedDiskFault lives.
enum class DiskFault {
    Full,            // every write fails as on a full disk, and the shared-memory index cannot grow
    ReadError,       // every read fails with an I/O error
    ReadOnlyFile,    // files open for reading only, as a file of mode 444 does for a user
    ReadOnlyFolder,  // files that do not exist yet cannot be created, and none can be deleted
};

struct FaultyVfs;

// Makes SQLite's default file system misbehave, for the tests of what the store does on a bad disk. The faulty one
// wraps the real one and is the default while this lives; connections opened meanwhile use it.
class ScopedDiskFault final {
public:
    explicit ScopedDiskFault(DiskFault fault);
    ~ScopedDiskFault();
    ScopedDiskFault(const ScopedDiskFault&) = delete;
    ScopedDiskFault& operator=(const ScopedDiskFault&) = delete;

private:
    std::unique_ptr<FaultyVfs> vfs_;
};

}  // namespace testing_support
