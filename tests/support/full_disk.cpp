#include "support/full_disk.h"

#include "shell/safe_file.h"

#include <algorithm>

namespace quintaro::test {

FullDisk::FullDisk(qint64 bytes) : room(bytes) {
    setWriteGate([this](qint64 requested) {
        if (room < 0) {
            return requested;
        }
        const qint64 taken = std::min(room, requested);
        room -= taken;
        refusedBytes += requested - taken;
        return taken;
    });
}

FullDisk::~FullDisk() {
    setWriteGate({});
}

} // namespace quintaro::test
