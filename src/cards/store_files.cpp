/*
 * Reads the ticket file, then the card file, either directly or, through StoreLoader, on a
 * std::async thread whose progress is queued back as the dot, nextStore and finished signals.
 * done, waitFor and take all query the one future, and take hands over the stores or rethrows the
 * read's failure.
 */
#include "cards/store_files.h"

#include <QScopeGuard>

#include "cards/stores.h"
#include "core/startup_error.h"

namespace tallyhall {
namespace {

// Reads one store file into `store`, naming the file in any failure.
template <class Store>
void readStore(Store &store, const QString &path, const std::function<void(int)> &progress) {
    readingFile(path, [&] { store.read(readStartupFile(path, kStoreFileMaxBytes), progress); });
}

}  // namespace

Stores readStoreFiles(const AppDir &dir, const std::function<void()> &dot, const std::function<void()> &next) {
    // The value index is dropped: each progress call becomes one dot, and only when a dot callback
    // was given.
    auto progress = [&dot](int) {
        if (dot) dot();
    };
    Stores s;
    readStore(s.tickets, dir.path(QStringLiteral("\\System\\Cardarray.txt")), progress);
    // Runs only once the ticket store has been read whole; a failed first read throws before it.
    if (next) next();
    readStore(s.cards, dir.path(QStringLiteral("\\System\\Card75array.txt")), progress);
    return s;
}

StoreLoader::StoreLoader(const AppDir &dir) : dir_(dir) {}

StoreLoader::~StoreLoader() {
    // The reader reports to this object: it must not outlive it.
    if (result_.valid()) result_.wait();
}

void StoreLoader::start() {
    result_ = std::async(std::launch::async, [this] {
        auto post = [this](void (StoreLoader::*signal)()) {
            QMetaObject::invokeMethod(this, signal, Qt::QueuedConnection);
        };
        // The guard posts finished on a return and on a throw alike, so the window always learns
        // that the read has ended.
        auto finish = qScopeGuard([&] { post(&StoreLoader::finished); });
        return readStoreFiles(
            dir_, [&] { post(&StoreLoader::dot); }, [&] { post(&StoreLoader::nextStore); });
    });
}

bool StoreLoader::done() const { return waitFor(std::chrono::milliseconds(0)); }

bool StoreLoader::waitFor(std::chrono::milliseconds limit) const {
    return result_.valid() && result_.wait_for(limit) == std::future_status::ready;
}

// After get the future is no longer valid, so done and waitFor return false from then on.
Stores StoreLoader::take() {
    return result_.get();  // rethrows the read's failure
}

}  // namespace tallyhall
