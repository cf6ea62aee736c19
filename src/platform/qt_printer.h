#pragma once
// The program's printer: the system's default printer, one job a document.
// Every call that talks to the print service runs on a thread of its own
// and the window waits for it a bounded time, so a scheduler that accepts a
// connection and never answers costs the window seconds, not minutes.
#include <memory>

#include "platform/services.h"

namespace tallyhall::platform {

class QtPrinter final : public Printer {
public:
    // How long the window waits for the print service: to find the default
    // printer (a healthy local scheduler answers in tens of milliseconds),
    // and to take a finished job.
    struct Waits {
        int findMs = 5000;
        int handOverMs = 10000;
    };
    QtPrinter();
    explicit QtPrinter(Waits waits);
    ~QtPrinter() override;

    bool begin(QString *error) override;
    QRect pageRect() const override;  // the printable area; 0 without a job
    int resolution() const override;  // 0 without a job
    // Drawing starts at the printable area's top-left.
    void drawPicture(const QPicture &picture, const QRectF &target) override;
    void newPage() override;
    bool endDocument(QString *error) override;

    // The print service's number for the last job it took.
    int lastJobId() const { return lastJobId_; }
    // Whether a call to the print service that ran out of time is still
    // waiting; no new job starts until it has ended.
    static bool serviceBusy();

    // The reasons a job does not start or is not taken.
    static QString noPrinterText();
    static QString notAnsweringText();

private:
    struct Job;
    Waits waits_;
    std::shared_ptr<Job> job_;
    int lastJobId_ = 0;
};

}  // namespace tallyhall::platform
