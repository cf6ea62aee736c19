#pragma once
// Files that must survive a power cut: whole files replaced atomically, and
// an append-only file whose every line is on disk before append() returns.
#include <QByteArray>
#include <QString>
#include <memory>

class QFile;

namespace tallyhall::platform {

// Writes a temporary file beside `path`, flushes it to disk and renames it
// over `path`. Either the old or the new content is there afterwards, never
// a mix. Returns false (and leaves `path` as it was) on any failure.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Empties (or creates) a file and makes that durable.
bool truncateFile(const QString &path);

class AppendFile {
public:
    AppendFile();
    ~AppendFile();
    AppendFile(const AppendFile &) = delete;
    AppendFile &operator=(const AppendFile &) = delete;

    bool open(const QString &path);   // creates it when missing
    bool isOpen() const;
    // Appends and syncs the data to disk before returning.
    bool append(const QByteArray &bytes);
    void close();

private:
    std::unique_ptr<QFile> file_;
};

// Flushes the operating system's buffers of an open file to the disk.
bool syncToDisk(int fd);

}  // namespace tallyhall::platform
