#pragma once
// A private CUPS scheduler for the tests: Debian's cupsd with its own
// configuration, spool, state, cache and logs in a temporary folder,
// listening on a socket file there, and one default queue, "hall", whose
// device is a file in that folder. Nothing under /etc or /run is touched,
// and root is not needed. Jobs arrive held, so a test lets them print one
// at a time and keeps each one's output: the file device rewrites its one
// file for every job.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace tallyhall::testing {

class CupsServer {
public:
    static constexpr const char *kQueue = "hall";

    struct Options {
        bool withQueue = true;  // false: a scheduler with no printer at all
    };
    // A running scheduler, or null with the reason it could not start.
    static std::unique_ptr<CupsServer> start(const Options &options, QString *why);
    ~CupsServer();

    // What CUPS_SERVER names to reach it.
    QString socket() const { return socket_; }
    // The printer model the queue was made with, as `lpinfo -m` named it.
    QString model() const { return model_; }

    // The queue's jobs, oldest first, whatever their state; or only those
    // still to print (held or waiting).
    std::vector<int> jobs() const;
    std::vector<int> pendingJobs() const;
    // Lets a held job print and waits for it to end; the file it printed,
    // copied aside, or empty with the reason.
    QString release(int job, QString *why) const;
    // The pages the scheduler counted for a job, -1 when it logged none.
    int pagesLogged(int job) const;

    // Freezes the scheduler (SIGSTOP) and lets it go on: connections are
    // still taken, and wait.
    bool pause();
    bool resume();

    // Runs a CUPS tool (lpadmin, cupsreject, …) against this scheduler.
    bool run(const QString &tool, const QStringList &args, QString *output = nullptr) const;

private:
    CupsServer() = default;
    bool launch(QString *why);
    bool addQueue(QString *why);
    QString log(const QString &name) const;
    std::vector<int> listJobs(const char *which) const;
    bool signal(const char *name);

    QTemporaryDir dir_;
    QString socket_;
    QString model_;
    QProcess cupsd_;
};

// Points this process's print service at a scheduler (CUPS_SERVER) while it
// lives, without the user's PRINTER or LPDEST choosing another queue. The
// CUPS library reads it once in each thread; the program's printer asks the
// scheduler from a new thread for every job, so it follows at once.
class PrintServiceTarget {
public:
    explicit PrintServiceTarget(const QString &server);
    ~PrintServiceTarget();
    PrintServiceTarget(const PrintServiceTarget &) = delete;
    PrintServiceTarget &operator=(const PrintServiceTarget &) = delete;

private:
    struct Saved {
        const char *name;
        bool set;
        QByteArray value;
    };
    std::vector<Saved> saved_;
};

// Reading printed pages back (poppler-utils): the number of pages of a PDF
// file, -1 when it is not one, and its text.
int pdfPages(const QString &file);
QString pdfText(const QString &file);
// Each word of a PDF's text with its box in points from the page's top left.
struct PlacedWord {
    QString text;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};
std::vector<PlacedWord> pdfWords(const QString &file);

}  // namespace tallyhall::testing
