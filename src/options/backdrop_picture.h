#pragma once
// A picture the operator chooses for the backdrop becomes the program's own
// copy, "\System\backdrop.jpg", so it is there after a restart.
#include <QImage>
#include <QSize>
#include <QString>

namespace tallyhall::options {

// Larger files are refused: no hall backdrop needs more, and reading one
// must not stall the window.
inline constexpr qint64 kMaxBackdropBytes = 40 * 1024 * 1024;

struct PictureCopy {
    bool ok = false;
    QString message;  // when not ok: what the operator is told
};

// Checks that `chosen` is a regular file of a sane size holding a picture,
// then writes its bytes to `target` atomically. On any failure `target` is
// left as it was.
PictureCopy adoptBackdropPicture(const QString &chosen, const QString &target);

// The picture at `path` decoded straight to `size` (stretched, as the
// backdrop shows it); a null image when it cannot be read, or when the path
// is no regular file or one larger than kMaxBackdropBytes.
QImage readPictureAtSize(const QString &path, QSize size);

}  // namespace tallyhall::options
