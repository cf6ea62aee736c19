#pragma once
// Opening the program's own files: only regular files, never blocking on a
// FIFO or a device that someone put in their place, and read with a limit
// that fits their format.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace tallyhall::platform {

enum class FileProblem {
    None,
    Missing,     // nothing at the path (or a folder on the way is missing)
    NotRegular,  // a folder, FIFO, device or socket
    TooLarge,    // larger than the limit its format allows
    Unusable,    // anything else: permissions, a read error, a full disk
};

// Opens `path` into `file`. The open itself cannot block, and the handle is
// kept only when it is a regular file (checked on the open handle, so a swap
// between a check and the open changes nothing). WriteOnly creates a missing
// file; Truncate empties it only once it is known to be a regular file.
// `error`, when given, names the file and what went wrong.
FileProblem openRegularFile(QFile &file, const QString &path, QIODevice::OpenMode mode, QString *error = nullptr);

struct FileContents {
    QByteArray bytes;
    FileProblem problem = FileProblem::None;
    QString error;  // names the file and what went wrong
    bool ok() const { return problem == FileProblem::None; }
};

// The whole of a regular file of at most `maxBytes` bytes.
FileContents readRegularFile(const QString &path, qint64 maxBytes);

// True while the open `file` is still the file found at `path`: the same
// file (device and inode, or volume and file index), not deleted. False once
// it was deleted, or replaced by another file renamed over the path.
bool isStillAtPath(const QFile &file, const QString &path);

}  // namespace tallyhall::platform
