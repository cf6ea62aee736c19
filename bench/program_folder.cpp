#include "program_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

const QStringList kStores{QStringLiteral("Cardarray.txt"), QStringLiteral("Card75array.txt")};

// What the build puts beside the program. Text files other than the stores
// are left behind: they are written by the program itself, maybe by an
// earlier run in the build folder, and a fresh folder has none.
bool copyShipped(const QString &from, const QString &to) {
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        if (file.suffix() == QLatin1String("txt") && !kStores.contains(file.fileName())) continue;
        const QString target = to + file.filePath().mid(from.size());
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(file.filePath(), target)) return false;
    }
    return true;
}

}  // namespace

QString makeProgramFolder(const QTemporaryDir &dir, const QString &program, FolderKind kind) {
    const QString built = QFileInfo(program).absolutePath();
    const QString exe = dir.filePath(QFileInfo(program).fileName());
    if (kind == FolderKind::Shipped) return copyShipped(built, dir.path()) ? exe : QString();
    QDir(dir.path()).mkpath(QStringLiteral("System"));
    if (!QFile::copy(program, exe)) return {};
    for (const QString &store : kStores)
        if (!QFile::copy(built + QStringLiteral("/System/") + store, dir.filePath(QStringLiteral("System/") + store)))
            return {};
    return exe;
}
