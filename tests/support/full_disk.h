#pragma once

#include <QtGlobal>

namespace quintaro::test {

// While it lives, every file the program writes through writeFileWhole
// sees a disk with `room` bytes left: the bytes past it fail as on a full
// file system. Freeing space (free()) lets writes succeed again.
class FullDisk {
public:
    explicit FullDisk(qint64 room);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void free() { room = -1; }
    qint64 refused() const { return refusedBytes; }

private:
    qint64 room; // -1: as much as wanted
    qint64 refusedBytes = 0;
};

} // namespace quintaro::test
