#pragma once
// The program folder: every data file is this folder plus a fixed relative
// path such as "\System\Setuplog.txt".
#include <QString>

namespace tallyhall {

class AppDir {
public:
    explicit AppDir(QString root = {});
    const QString &root() const { return root_; }
    // Turns "\System\Sound\Male\7.wav" into a path under the root. Folder and
    // file names are matched without regard to letter case, so "male" finds
    // "Male"; a name not found keeps the spelling asked for.
    QString path(const QString &relative) const;
    bool exists(const QString &relative) const;

private:
    QString root_;
};

}  // namespace tallyhall
