#pragma once
// Files that must survive a power cut: whole files replaced atomically, and
// an append-only file whose every line is on disk before append() returns.
#include <QByteArray>
#include <QString>
#include <memory>

class QFile;

namespace tallyhall::platform {

// The temporary file an atomic write goes through: "Setuplog.txt.tmp".
QString temporaryPathFor(const QString &path);

// Writes the temporary file beside `path`, flushes it to disk and renames it
// over `path`. Either the old or the new content is there afterwards, never
// a mix. Returns false (and leaves `path` as it was) on any failure; `error`
// then names the file it failed on (the temporary one, for a failed write).
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Empties (or creates) a regular file and makes that durable.
bool truncateFile(const QString &path);

class AppendFile {
public:
    AppendFile();
    ~AppendFile();
    AppendFile(const AppendFile &) = delete;
    AppendFile &operator=(const AppendFile &) = delete;

    // Creates it when missing; refuses anything but a regular file.
    bool open(const QString &path);
    bool isOpen() const;
    // Still the file at the path it was opened from: not deleted, not
    // replaced by another file renamed over it.
    bool isAtPath() const;
    qint64 size() const;  // as the disk has it now, -1 when not open
    // Appends and syncs the data to disk before returning.
    bool append(const QByteArray &bytes);
    void close();

private:
    std::unique_ptr<QFile> file_;
    QString path_;
};

// Flushes the operating system's buffers of an open file to the disk.
bool syncToDisk(int fd);

}  // namespace tallyhall::platform
