#include "platform/durable_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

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
    return ::fdatasync(fd) == 0;
#endif
}

namespace {

void syncFolderOf(const QString &path) {
#ifndef Q_OS_WIN
    // The rename is durable only once the folder entry is on disk too.
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(path);
#endif
}

}  // namespace

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error) {
    const QString temp = path + QStringLiteral(".tmp");
    QFile f(temp);
    auto fail = [&](const QString &why) {
        if (error) *error = why;
        f.close();
        QFile::remove(temp);
        return false;
    };
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return fail(f.errorString());
    if (f.write(bytes) != bytes.size() || !f.flush()) return fail(f.errorString());
    if (!syncToDisk(f.handle())) return fail(QStringLiteral("cannot sync %1").arg(temp));
    f.close();
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(temp).toStdString(), QFile::encodeName(path).toStdString(), ec);
    if (ec) return fail(QString::fromStdString(ec.message()));
    syncFolderOf(path);
    return true;
}

bool truncateFile(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    bool ok = syncToDisk(f.handle());
    f.close();
    syncFolderOf(path);
    return ok;
}

AppendFile::AppendFile() = default;
AppendFile::~AppendFile() = default;

bool AppendFile::open(const QString &path) {
    close();
    file_ = std::make_unique<QFile>(path);
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Append)) {
        file_.reset();
        return false;
    }
    return true;
}

bool AppendFile::isOpen() const { return file_ && file_->isOpen(); }

bool AppendFile::append(const QByteArray &bytes) {
    if (!isOpen()) return false;
    if (file_->write(bytes) != bytes.size() || !file_->flush()) return false;
    return syncToDisk(file_->handle());
}

void AppendFile::close() {
    if (file_) file_->close();
    file_.reset();
}

}  // namespace tallyhall::platform
