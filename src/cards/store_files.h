#pragma once
// Reading the ticket and card stores from the program folder, once a run, on
// a thread of their own so the caller window is built meanwhile.
#include <QObject>
#include <chrono>
#include <exception>
#include <functional>
#include <future>

#include "cards/stores.h"
#include "core/app_dir.h"

namespace tallyhall {

// Reads Cardarray.txt and Card75array.txt; `dot` runs each time the loading
// splash should gain a dot, and `next` when the second store begins. Throws
// StartupError.
struct Stores {
    TicketStore tickets;
    CardStore cards;
};
Stores readStoreFiles(const AppDir &dir, const std::function<void()> &dot, const std::function<void()> &next);

class StoreLoader : public QObject {
    Q_OBJECT
public:
    explicit StoreLoader(const AppDir &dir);
    ~StoreLoader() override;
    void start();
    bool done() const;
    // Waits up to `limit` for the read to end; true when it has.
    bool waitFor(std::chrono::milliseconds limit) const;
    // The stores, once done; throws what the read threw.
    Stores take();

Q_SIGNALS:
    void dot();        // on the window thread
    void nextStore();  // on the window thread
    void finished();   // on the window thread

private:
    const AppDir &dir_;
    std::future<Stores> result_;
};

}  // namespace tallyhall
