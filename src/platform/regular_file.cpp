/*
 * Opens the program's files only when they are regular files, and reports failures as a
 * FileProblem plus a "path: reason" text. On POSIX the path is opened non-blocking with open(),
 * the handle is checked with fstat, and only then is it switched back to blocking, truncated if
 * asked, and handed to QFile. On Windows QFile opens the path and GetFileType checks the handle.
 * readRegularFile builds on this with a byte limit. isStillAtPath compares the identity of the
 * open handle with whatever is now at the path.
 */
#include "platform/regular_file.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tallyhall::platform {

namespace {

QString named(const QString &path, const QString &what) {
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), what);
}

// Returns the problem, so a caller can report and return in one statement.
FileProblem fail(FileProblem problem, const QString &path, const QString &what, QString *error) {
    if (error) *error = named(path, what);
    return problem;
}

#ifndef Q_OS_WIN

int openFlags(QIODevice::OpenMode mode) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer (nor, for
    // writing, a reader); regular files ignore it.
    int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    if (mode & QIODevice::WriteOnly) {
        // No O_TRUNC is set here: emptying waits until the handle is known to be a regular file.
        flags |= ((mode & QIODevice::ReadOnly) ? O_RDWR : O_WRONLY) | O_CREAT;
        if (mode & QIODevice::Append) flags |= O_APPEND;
    } else {
        flags |= O_RDONLY;
    }
    return flags;
}

// Any other errno, such as a permission error, counts as Unusable.
FileProblem problemOf(int err) {
    switch (err) {
    case ENOENT: return FileProblem::Missing;
    case EISDIR:  // a folder opened for writing
    case ENXIO:   // a FIFO without a reader, a device without a driver
        return FileProblem::NotRegular;
    default: return FileProblem::Unusable;
    }
}

#endif

}  // namespace

FileProblem openRegularFile(QFile &file, const QString &path, QIODevice::OpenMode mode, QString *error) {
    // Any handle `file` already held is closed first, so one QFile can be reused.
    file.close();
#ifdef Q_OS_WIN
    // Windows has no FIFO or device in an ordinary folder; a folder does not
    // open. What opens is checked to be a file on a disk all the same.
    file.setFileName(path);
    if (!file.open(mode)) {
        const QFileInfo info(path);
        // The cause is read from the path after the failure: nothing there means Missing, an
        // existing file means Unusable (for example, permissions), and anything else, such as a
        // folder, means NotRegular.
        const FileProblem p =
            !info.exists() ? FileProblem::Missing : (info.isFile() ? FileProblem::Unusable : FileProblem::NotRegular);
        return fail(p, path, file.errorString(), error);
    }
    // Pipes and character devices report other types than FILE_TYPE_DISK.
    if (GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()))) != FILE_TYPE_DISK) {
        file.close();
        return fail(FileProblem::NotRegular, path, QStringLiteral("not a regular file"), error);
    }
    return FileProblem::None;
#else
    const QByteArray name = QFile::encodeName(path);
    int fd;
    do {
        // The mode 0666 applies only when the file is created, and the umask narrows it.
        fd = ::open(name.constData(), openFlags(mode), 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int err = errno;
        return fail(problemOf(err), path, qt_error_string(err), error);
    }
    struct stat st {};
    // The check uses the descriptor, not the path, so whatever was actually opened is what gets
    // checked.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(FileProblem::NotRegular, path, QStringLiteral("not a regular file"), error);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // By this point the handle is known to be regular and has been set back to blocking.
    if ((mode & QIODevice::Truncate) && ::ftruncate(fd, 0) != 0) {
        const int err = errno;
        ::close(fd);
        return fail(FileProblem::Unusable, path, qt_error_string(err), error);
    }
    // QFile adopts the descriptor and closes it when it closes. Truncate is taken out because the
    // file was already emptied. On failure QFile has not taken the descriptor, so it is closed
    // here.
    if (!file.open(fd, mode & ~QIODevice::Truncate, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(FileProblem::Unusable, path, file.errorString(), error);
    }
    return FileProblem::None;
#endif
}

FileContents readRegularFile(const QString &path, qint64 maxBytes) {
    FileContents out;
    QFile f;
    out.problem = openRegularFile(f, path, QIODevice::ReadOnly, &out.error);
    if (!out.ok()) return out;
    // Clears the partial bytes and returns a copy of `out` marked TooLarge.
    auto tooLarge = [&] {
        out.bytes.clear();
        out.problem = FileProblem::TooLarge;
        out.error = named(path, QStringLiteral("larger than %1 bytes").arg(maxBytes));
        return out;
    };
    // The size is checked before any reading, so a file that is too large is never read.
    if (f.size() > maxBytes) return tooLarge();
    out.bytes.reserve(qsizetype(f.size()));
    // In pieces, so a file that grows while it is read still stops at the limit.
    for (;;) {
        const QByteArray piece = f.read(64 * 1024);
        if (piece.isEmpty()) break;
        out.bytes += piece;
        // For example, with maxBytes 100000, the second 64 KiB piece brings the total to 131072,
        // so the read stops as TooLarge. A file of exactly maxBytes passes.
        if (out.bytes.size() > maxBytes) return tooLarge();
    }
    // read() returns empty both at the end and on an error, so the error is checked only after the
    // loop.
    if (f.error() != QFileDevice::NoError) {
        out.bytes.clear();
        out.problem = FileProblem::Unusable;
        out.error = named(path, f.errorString());
    }
    return out;
}

bool isStillAtPath(const QFile &file, const QString &path) {
    if (!file.isOpen()) return false;
#ifdef Q_OS_WIN
    const HANDLE mine = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    BY_HANDLE_FILE_INFORMATION held{};
    FILE_STANDARD_INFO standard{};
    // A handle whose file is marked for deletion counts as no longer at the path.
    if (!GetFileInformationByHandle(mine, &held) ||
        !GetFileInformationByHandleEx(mine, FileStandardInfo, &standard, sizeof standard) || standard.DeletePending)
        return false;
    // Opened with no access rights, only to read the file's identity. Backup semantics lets a
    // folder open too, and a folder then fails the comparison.
    const HANDLE there = CreateFileW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(path).utf16()), 0,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (there == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION found{};
    const bool ok = GetFileInformationByHandle(there, &found);
    CloseHandle(there);
    return ok && found.dwVolumeSerialNumber == held.dwVolumeSerialNumber &&
           found.nFileIndexHigh == held.nFileIndexHigh && found.nFileIndexLow == held.nFileIndexLow;
#else
    struct stat held {
    }, found{};
    // A link count of zero means the open file has been unlinked.
    if (::fstat(file.handle(), &held) != 0 || held.st_nlink == 0) return false;
    if (::stat(QFile::encodeName(path).constData(), &found) != 0) return false;
    return held.st_dev == found.st_dev && held.st_ino == found.st_ino;
#endif
}

}  // namespace tallyhall::platform
