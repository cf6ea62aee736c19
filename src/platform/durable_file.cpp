/*
 * Replaces and appends to files so that what is written reaches the disk: writeFileAtomically
 * writes a sibling ".tmp" file, syncs it, renames it over the target and then syncs the folder,
 * leaving the target untouched until the rename. truncateFile empties a file in place and syncs
 * it. AppendFile keeps one file open for appending and syncs after each append. Every open goes
 * through openRegularFile and is refused when it reports any FileProblem.
 */
#include "platform/durable_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "platform/regular_file.h"

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tallyhall::platform {

bool syncToDisk(int fd) {
#ifdef Q_OS_WIN
    return _commit(fd) == 0;
#else
    // fdatasync flushes the data and size, not every metadata change; on Windows _commit flushes
    // the handle.
    return ::fdatasync(fd) == 0;
#endif
}

namespace {

void syncFolderOf(const QString &path) {
#ifndef Q_OS_WIN
    // The rename is durable only once the folder entry is on disk too.
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened is skipped; the file itself is already synced.
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(path);
#endif
}

QString named(const QString &path, const QString &what) {
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), what);
}

}  // namespace

QString temporaryPathFor(const QString &path) { return path + QStringLiteral(".tmp"); }

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error) {
    const QString temp = temporaryPathFor(path);
    QFile f;
    // fail closes and deletes the temporary file so no half-written copy is left, then reports
    // why.
    auto fail = [&](const QString &why) {
        if (error) *error = why;
        f.close();
        QFile::remove(temp);
        return false;
    };
    QString why;
    if (openRegularFile(f, temp, QIODevice::WriteOnly | QIODevice::Truncate, &why) != FileProblem::None) {
        // Something that is not ours sits where the temporary file goes: leave it.
        if (error) *error = why;
        return false;
    }
    // A short write or failed flush stops here, before the target is touched.
    if (f.write(bytes) != bytes.size() || !f.flush()) return fail(named(temp, f.errorString()));
    if (!syncToDisk(f.handle())) return fail(named(temp, QStringLiteral("cannot be synced to disk")));
    f.close();
    std::error_code ec;
    // Renaming over an existing target replaces it; an error sets ec instead of throwing.
    std::filesystem::rename(QFile::encodeName(temp).toStdString(), QFile::encodeName(path).toStdString(), ec);
    if (ec)
        return fail(named(path, QStringLiteral("cannot be replaced by %1: %2")
                                    .arg(QDir::toNativeSeparators(temp), QString::fromStdString(ec.message()))));
    syncFolderOf(path);
    return true;
}

bool truncateFile(const QString &path) {
    QFile f;
    // A refused or unopenable file returns false with nothing truncated.
    if (openRegularFile(f, path, QIODevice::WriteOnly | QIODevice::Truncate) != FileProblem::None) return false;
    bool ok = syncToDisk(f.handle());
    f.close();
    syncFolderOf(path);
    return ok;
}

AppendFile::AppendFile() = default;
AppendFile::~AppendFile() = default;

bool AppendFile::open(const QString &path) {
    // Any earlier file is closed first; on failure the object is left closed with no path.
    close();
    file_ = std::make_unique<QFile>();
    if (openRegularFile(*file_, path, QIODevice::WriteOnly | QIODevice::Append) != FileProblem::None) {
        file_.reset();
        return false;
    }
    path_ = path;
    return true;
}

bool AppendFile::isOpen() const { return file_ && file_->isOpen(); }

bool AppendFile::isAtPath() const { return isOpen() && isStillAtPath(*file_, path_); }

// -1 when no file is open.
qint64 AppendFile::size() const { return isOpen() ? file_->size() : -1; }

bool AppendFile::append(const QByteArray &bytes) {
    if (!isOpen()) return false;
    // Each append is written, flushed and synced before true is returned; a short write returns
    // false with no retry.
    if (file_->write(bytes) != bytes.size() || !file_->flush()) return false;
    return syncToDisk(file_->handle());
}

void AppendFile::close() {
    if (file_) file_->close();
    file_.reset();
    path_.clear();
}

}  // namespace tallyhall::platform
