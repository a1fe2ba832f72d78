#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QSaveFile>
#include <QString>

#include <functional>
#include <memory>

namespace quintaro {

// Every file the program keeps is written through here, so that a full
// disk, a read-only file or folder, or a device that loses bytes shows as a
// failure with a reason instead of a short or empty file reported as saved.
struct FileWriteResult {
    bool ok = true;
    QString reason; // why not, in the system's words, when !ok
};

// Writes a file whole: a temporary file of unique name beside target,
// written without a buffer so that every byte that fails is seen, flushed
// to the disk, renamed over target in one step, then read back and
// compared. On failure target keeps what it had (or stays missing) and no
// temporary file of ours is left.
FileWriteResult writeFileWhole(const QString& target, const QByteArray& bytes);

// The same for a file that is written piece by piece (an export): the
// pieces go to the temporary file as they come, commit() renames it into
// place and reads it back. Destroying the writer without commit() leaves
// target untouched.
class WholeFileWriter {
public:
    explicit WholeFileWriter(const QString& target);
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    bool open();
    bool write(const QByteArray& bytes);
    bool commit();
    QString reason() const { return failure; }

private:
    QString target;
    std::unique_ptr<QSaveFile> file;
    QString failure;
    qint64 written = 0;
    QCryptographicHash sum{QCryptographicHash::Sha256}; // what was written, to read back
};

// True when path holds exactly bytes; reason says what differs otherwise.
bool fileHolds(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

// How many of `requested` bytes the file system takes; the rest fail as on
// a full disk. Tests install one to play a disk that fills after N bytes;
// the program never does. Returns the previous gate.
using WriteGate = std::function<qint64(qint64 requested)>;
WriteGate setWriteGate(WriteGate gate);

} // namespace quintaro
