/*
 * Turns a file the operator chooses into the backdrop's own copy, and reads that copy back at the
 * size the backdrop shows. adoptBackdropPicture reads the file under a size cap, proves it is a
 * picture by decoding a small copy, and only then writes the bytes to the target in one atomic
 * write; each failure returns a message for the operator. readPictureAtSize turns away anything
 * but a regular file under the cap and decodes straight to the asked size.
 */
#include "options/backdrop_picture.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include "platform/durable_file.h"
#include "platform/regular_file.h"

namespace tallyhall::options {

namespace {

// Decoding a small copy proves the data is a picture without holding a
// screenful of pixels.
bool decodes(const QByteArray &bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // A reader that cannot say the picture's size from its header is refused before anything is
    // decoded.
    if (!reader.canRead() || !size.isValid() || size.isEmpty()) return false;
    // For example, 4000 × 3000 is read at 64 × 48; a 10000 × 1 strip would scale to 64 × 0, which
    // expandedTo lifts to 64 × 1.
    reader.setScaledSize(size.scaled(64, 64, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return !reader.read().isNull();
}

}  // namespace

PictureCopy adoptBackdropPicture(const QString &chosen, const QString &target) {
    const QString name = QDir::toNativeSeparators(chosen);
    const platform::FileContents file = platform::readRegularFile(chosen, kMaxBackdropBytes);
    switch (file.problem) {
    case platform::FileProblem::None: break;
    case platform::FileProblem::TooLarge:
        return {false, QStringLiteral("This picture is too large for a backdrop (more than %1 MB):\r\n%2")
                           .arg(kMaxBackdropBytes / (1024 * 1024))
                           .arg(name)};
    // Any other problem reports the reader's error text in place of the file's name.
    default: return {false, QStringLiteral("This file cannot be read:\r\n%1").arg(file.error)};
    }
    if (!decodes(file.bytes))
        return {false, QStringLiteral("This file is not a picture Tallyhall can show:\r\n%1").arg(name)};
    QString why;
    if (!platform::writeFileAtomically(target, file.bytes, &why))
        return {false, QStringLiteral("The picture could not be saved as the backdrop:\r\n%1\r\n"
                                      "The backdrop stays as it was.")
                           .arg(why)};
    return {true, {}};
}

QImage readPictureAtSize(const QString &path, QSize size) {
    // A pipe or a device in the picture's place would hold the reader
    // forever, and no backdrop is that large.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxBackdropBytes) return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    // The decoder is asked for the target size; the check after the read rescales when it gives
    // back some other size.
    if (full.isValid() && full != size) reader.setScaledSize(size);
    QImage img = reader.read();
    if (!img.isNull() && img.size() != size) img = img.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The result is converted to RGB32, which keeps no alpha.
    return img.isNull() ? img : img.convertToFormat(QImage::Format_RGB32);
}

}  // namespace tallyhall::options
