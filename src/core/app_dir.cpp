/*
 * Resolves relative paths under a root folder, one folder or file name at a time. Backslashes
 * become slashes and empty parts are dropped, so an empty path gives the root itself. Each part is
 * first tried as spelled; only on a miss is the folder listed for a case-insensitive match. The
 * first match is taken, and a part with no match keeps its requested spelling, so every later part
 * is resolved under that name.
 */
#include "core/app_dir.h"

#include <QDir>
#include <QFileInfo>

namespace tallyhall {

AppDir::AppDir(QString root) : root_(std::move(root)) {}

QString AppDir::path(const QString &relative) const {
    QString current = root_;
    const auto parts =
        QString(relative).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        QString exact = current + QLatin1Char('/') + part;
        if (!QFileInfo::exists(exact)) {
            // Only on a miss do we pay for a directory listing.
            const QStringList names = QDir(current).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            for (const QString &name : names) {
                // Hidden entries are listed too, so a hidden file matches as well.
                if (name.compare(part, Qt::CaseInsensitive) == 0) {
                    exact = current + QLatin1Char('/') + name;
                    break;
                }
            }
        }
        current = exact;
    }
    return current;
}

bool AppDir::exists(const QString &relative) const { return QFileInfo::exists(path(relative)); }

}  // namespace tallyhall
