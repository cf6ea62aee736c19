#include "cards/store_files.h"

#include "cards/stores.h"
#include "core/startup_error.h"

namespace tallyhall {
namespace {

QByteArray readStore(const AppDir &dir, const QString &relative) {
    return readStartupFile(dir.path(relative), kStoreFileMaxBytes);
}

}  // namespace

void readStoreFiles(SharedState &s, const AppDir &dir, const std::function<void()> &dot,
                    const std::function<void()> &next) {
    if (s.cardStoreLoaded) return;
    auto progress = [&dot](int) {
        if (dot) dot();
    };
    s.ticketStore90.read(readStore(dir, QStringLiteral("\\System\\Cardarray.txt")), progress);
    if (next) next();
    s.cardStore75.read(readStore(dir, QStringLiteral("\\System\\Card75array.txt")), progress);
    s.cardStoreLoaded = true;
}

}  // namespace tallyhall
