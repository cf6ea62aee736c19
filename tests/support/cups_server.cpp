/*
 * Starts a private cupsd on a socket file in a temporary folder, gives it one held queue, and
 * drives it through the CUPS command-line tools. start calls launch, which writes the two
 * configuration files, starts the scheduler and waits for its socket, then addQueue, which picks
 * the generic PDF model from lpinfo and creates the queue with lpadmin. The CUPS tools run through
 * run, with CUPS_SERVER set to that socket. Listing, releasing and page counts parse lpstat output
 * and the scheduler's logs in the same folder. The free functions read printed PDFs back with
 * pdfinfo and pdftotext.
 */
#include "support/cups_server.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>

namespace tallyhall::testing {
namespace {

// The scheduler and the admin tools live in sbin, which a user's PATH may
// leave out.
QString findTool(const QString &name) {
    // PATH is tried first; only when it has no such program are the two sbin folders searched.
    const QString found = QStandardPaths::findExecutable(name);
    if (!found.isEmpty()) return found;
    return QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
}

bool writeFile(const QString &path, const QString &text) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // Counts bytes, not characters: "é" is one QChar but two UTF-8 bytes. A short write, or -1 on
    // error, counts as failure.
    return f.write(text.toUtf8()) == text.toUtf8().size();
}

// Listen given a path makes cupsd listen on a Unix domain socket. MaxLogSize 0 turns off log
// rotation, so log() finds each log whole in one file.
QString cupsdConf(const QString &socket) {
    // Anyone on this machine who can reach the socket may do anything: the
    // socket is in the test's own folder.
    return QStringLiteral(
               "Listen %1\n"
               "Browsing No\n"
               "WebInterface No\n"
               "LogLevel info\n"
               "MaxLogSize 0\n"
               "DefaultAuthType None\n"
               "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
               "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
        .arg(socket);
}

QString cupsFilesConf(const QString &root) {
    // Every folder and file the scheduler writes, in the test's folder; the
    // printcap too, whose default is under /run.
    return QStringLiteral(
               "ServerRoot %1/conf\n"
               "RequestRoot %1/spool\n"
               "TempDir %1/spool/tmp\n"
               "StateDir %1/state\n"
               "CacheDir %1/cache\n"
               "ErrorLog %1/log/error_log\n"
               "AccessLog %1/log/access_log\n"
               "PageLog %1/log/page_log\n"
               "Printcap %1/state/printcap\n"
               "FileDevice Yes\n")
        .arg(root);
}

// Only CUPS_SERVER is set, so the tools reach this scheduler. PRINTER and LPDEST are removed so a
// user's setting cannot pick another default queue.
QProcessEnvironment clientEnvironment(const QString &socket) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CUPS_SERVER"), socket);
    env.remove(QStringLiteral("PRINTER"));
    env.remove(QStringLiteral("LPDEST"));
    return env;
}

// Stdout and stderr go into one output, which is read even on failure so callers can quote it. The
// result is false when the program does not start within 5 s, does not finish within timeoutMs (it
// is then killed), crashes, or exits non-zero.
bool runProcess(const QString &program, const QStringList &args, const QProcessEnvironment &env, QString *output,
                int timeoutMs = 30000) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    const bool finished = p.waitForStarted(5000) && p.waitForFinished(timeoutMs);
    if (!finished) p.kill();
    if (output) *output = QString::fromLocal8Bit(p.readAll());
    return finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace

// Each failure path drops the unique_ptr, and its destructor stops a cupsd that launch had already
// started. why must not be null: every failure writes to it.
std::unique_ptr<CupsServer> CupsServer::start(const Options &options, QString *why) {
    std::unique_ptr<CupsServer> server(new CupsServer);
    if (!server->launch(why)) return nullptr;
    if (options.withQueue && !server->addQueue(why)) return nullptr;
    return server;
}

bool CupsServer::launch(QString *why) {
    const QString cupsd = findTool(QStringLiteral("cupsd"));
    if (cupsd.isEmpty()) {
        *why = QStringLiteral("cupsd is not installed (Debian's cups)");
        return false;
    }
    if (!dir_.isValid()) {
        *why = QStringLiteral("no temporary folder: ") + dir_.errorString();
        return false;
    }
    const QString root = dir_.path();
    socket_ = root + QStringLiteral("/cups.sock");
    // A Unix socket path must fit a fixed-size field (108 bytes on Linux). A deep temporary folder
    // is caught here, with a reason, instead of cupsd failing to listen.
    if (QFile::encodeName(socket_).size() >= 100) {
        *why = QStringLiteral("the socket path is too long for a socket: ") + socket_;
        return false;
    }
    // When the tests run as root, cupsd runs its filters as the user lp,
    // who must reach the queue's PPD and the temporary files in here.
    QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                    QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                    QFileDevice::ExeOther);
    // mkpath makes any missing parents, so "spool/tmp" creates spool too. These are the folders
    // named in cupsFilesConf, plus out for the device file.
    for (const char *sub : {"conf", "spool/tmp", "state", "cache", "log", "out"})
        QDir(root).mkpath(QString::fromLatin1(sub));
    if (!writeFile(root + QStringLiteral("/conf/cupsd.conf"), cupsdConf(socket_)) ||
        !writeFile(root + QStringLiteral("/conf/cups-files.conf"), cupsFilesConf(root))) {
        *why = QStringLiteral("cannot write the scheduler's configuration");
        return false;
    }
    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    // -f keeps cupsd in the foreground, so the QProcess's pid is the scheduler's own, which
    // signal() relies on. -c and -s name the two files just written.
    cupsd_.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/conf/cupsd.conf"),
                         QStringLiteral("-s"), root + QStringLiteral("/conf/cups-files.conf")});
    if (!cupsd_.waitForStarted(5000)) {
        *why = QStringLiteral("cupsd did not start: ") + cupsd_.errorString();
        return false;
    }
    // The socket file appearing is the sign that cupsd is ready. Polling runs every 20 ms for at
    // most 10 s and stops early if cupsd exits.
    QElapsedTimer t;
    t.start();
    while (!QFileInfo::exists(socket_) && cupsd_.state() == QProcess::Running && t.elapsed() < 10000)
        QThread::msleep(20);
    if (!QFileInfo::exists(socket_)) {
        *why = QStringLiteral("cupsd did not open its socket: ") + QString::fromLocal8Bit(cupsd_.readAll()) +
               log(QStringLiteral("error_log")).right(2000);
        return false;
    }
    return true;
}

bool CupsServer::addQueue(QString *why) {
    // A model this machine offers without a network, whose output is PDF
    // (cups-filters' generic PDF printer; its filter is pdftopdf).
    QString models;
    if (!run(QStringLiteral("lpinfo"),
             {QStringLiteral("--make-and-model"), QStringLiteral("Generic PDF"), QStringLiteral("-m")}, &models)) {
        *why = QStringLiteral("lpinfo -m failed: ") + models;
        return false;
    }
    // lpinfo -m lines are "<name> <make and model>". A line with no space, or one starting with a
    // space, has space ≤ 0 and is skipped. The model must match exactly after trimming, and a
    // later match overwrites an earlier one.
    for (const QString &line : models.split(QLatin1Char('\n'))) {
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        if (space > 0 && line.mid(space + 1).trimmed() == QStringLiteral("Generic PDF Printer"))
            model_ = line.left(space);
    }
    if (model_.isEmpty()) {
        *why = QStringLiteral("no \"Generic PDF Printer\" model offered (Debian's cups-filters): ") + models;
        return false;
    }
    // One file for every job; release() copies it aside before the next job overwrites it.
    const QString device = QStringLiteral("file://") + dir_.path() + QStringLiteral("/out/printed");
    QString out;
    // -E enables the queue and has it accept jobs. The hold default makes every job arrive held.
    // The second call makes the queue the default. If the first call fails, the second is not run
    // and out holds the first call's output.
    if (!run(QStringLiteral("lpadmin"),
             {QStringLiteral("-p"), QString::fromLatin1(kQueue), QStringLiteral("-E"), QStringLiteral("-v"), device,
              QStringLiteral("-m"), model_, QStringLiteral("-o"), QStringLiteral("job-hold-until-default=indefinite")},
             &out) ||
        !run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QString::fromLatin1(kQueue)}, &out)) {
        *why = QStringLiteral("lpadmin could not make the queue: ") + out;
        return false;
    }
    return true;
}

CupsServer::~CupsServer() {
    if (cupsd_.state() == QProcess::NotRunning) return;
    signal("-CONT");  // a frozen scheduler hears no request to end
    cupsd_.terminate();
    // If SIGTERM does not end cupsd within 5 s, it is killed. The destructor body runs before the
    // members are destroyed, and dir_ is destroyed last, so the scheduler has stopped before its
    // folder is removed.
    if (!cupsd_.waitForFinished(5000)) {
        cupsd_.kill();
        cupsd_.waitForFinished(2000);
    }
}

// Goes through findTool so sbin tools such as lpadmin are found. A missing tool is reported
// through output, not by starting a process.
bool CupsServer::run(const QString &tool, const QStringList &args, QString *output) const {
    const QString program = findTool(tool);
    if (program.isEmpty()) {
        if (output) *output = tool + QStringLiteral(" is not installed");
        return false;
    }
    return runProcess(program, args, clientEnvironment(socket_), output);
}

QString CupsServer::log(const QString &name) const {
    QFile f(dir_.path() + QStringLiteral("/log/") + name);
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}

std::vector<int> CupsServer::jobs() const { return listJobs("all"); }
std::vector<int> CupsServer::pendingJobs() const { return listJobs("not-completed"); }

bool CupsServer::pause() { return signal("-STOP"); }
bool CupsServer::resume() { return signal("-CONT"); }

// Uses the kill program with the plain system environment, not CUPS_SERVER. The result is false
// when cupsd is not running or kill fails.
bool CupsServer::signal(const char *name) {
    if (cupsd_.state() != QProcess::Running) return false;
    QString out;
    return runProcess(QStringLiteral("kill"), {QString::fromLatin1(name), QString::number(cupsd_.processId())},
                      QProcessEnvironment::systemEnvironment(), &out);
}

// run's result is not checked: only output lines of the form "hall-<id>" followed by whitespace
// count. The ids are sorted as numbers, so 9 comes before 12.
std::vector<int> CupsServer::listJobs(const char *which) const {
    QString out;
    run(QStringLiteral("lpstat"),
        {QStringLiteral("-W"), QString::fromLatin1(which), QStringLiteral("-o"), QString::fromLatin1(kQueue)}, &out);
    std::vector<int> ids;
    static const QRegularExpression line(QStringLiteral("^%1-(\\d+)\\s").arg(QLatin1String(kQueue)),
                                         QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(out); it.hasNext();) ids.push_back(it.next().captured(1).toInt());
    std::sort(ids.begin(), ids.end());
    return ids;
}

// lp -H resume releases the held job. The job then counts as ended once lpstat lists it among
// completed jobs, checked every 50 ms for at most 60 s. The \s after the escaped id keeps "hall-3"
// from matching "hall-31".
QString CupsServer::release(int job, QString *why) const {
    const QString id = QStringLiteral("%1-%2").arg(QLatin1String(kQueue)).arg(job);
    QString out;
    if (!run(QStringLiteral("lp"), {QStringLiteral("-i"), id, QStringLiteral("-H"), QStringLiteral("resume")}, &out)) {
        *why = QStringLiteral("lp could not release ") + id + QStringLiteral(": ") + out;
        return {};
    }
    // Ended jobs, printed or not, are listed as completed.
    const QRegularExpression listed(QStringLiteral("^%1\\s").arg(QRegularExpression::escape(id)),
                                    QRegularExpression::MultilineOption);
    QElapsedTimer t;
    t.start();
    bool ended = false;
    while (!ended && t.elapsed() < 60000) {
        run(QStringLiteral("lpstat"),
            {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"), QString::fromLatin1(kQueue)},
            &out);
        ended = listed.match(out).hasMatch();
        if (!ended) QThread::msleep(50);
    }
    // Scheduler log lines for job 3 carry "[Job 3] "; the closing bracket keeps job 31's lines
    // out. Success needs "Job completed." among them. On failure, why gets the last 10 of those
    // lines.
    const QString jobLog = QStringLiteral("[Job %1] ").arg(job);
    QStringList lines;
    for (const QString &l : log(QStringLiteral("error_log")).split(QLatin1Char('\n')))
        if (l.contains(jobLog)) lines << l;
    if (!ended || !lines.join(QLatin1Char('\n')).contains(jobLog + QStringLiteral("Job completed."))) {
        *why = id + (ended ? QStringLiteral(" did not print:\n") : QStringLiteral(" did not end:\n")) +
               lines.mid(std::max<qsizetype>(0, lines.size() - 10)).join(QLatin1Char('\n'));
        return {};
    }
    // The job is copied to out/hall-<id>.pdf, removing any old copy first, because QFile::copy
    // does not overwrite an existing file.
    const QString kept = dir_.path() + QStringLiteral("/out/%1.pdf").arg(id);
    QFile::remove(kept);
    if (!QFile::copy(dir_.path() + QStringLiteral("/out/printed"), kept)) {
        *why = id + QStringLiteral(" printed nothing into the device file");
        return {};
    }
    return kept;
}

// The first page_log line for this queue and job gives the count after "total". The space after
// the job number keeps job 3 from matching job 31.
int CupsServer::pagesLogged(int job) const {
    // "hall root 3 [13/Dec/2026:10:07:03 +0000] total 1 - localhost …"
    const QRegularExpression line(
        QStringLiteral("^%1 \\S+ %2 \\[[^\\]]*\\] total (\\d+)").arg(QLatin1String(kQueue)).arg(job),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = line.match(log(QStringLiteral("page_log")));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Records whether each variable was set as well as its value: qgetenv gives an empty array both
// for unset and for set-but-empty, and the destructor must tell them apart.
PrintServiceTarget::PrintServiceTarget(const QString &server) {
    for (const char *name : {"CUPS_SERVER", "PRINTER", "LPDEST"})
        saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    qputenv("CUPS_SERVER", QFile::encodeName(server));
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
}

// Variables that were unset before are unset again, not left set but empty.
PrintServiceTarget::~PrintServiceTarget() {
    for (const Saved &s : saved_) {
        if (s.set)
            qputenv(s.name, s.value);
        else
            qunsetenv(s.name);
    }
}

// pdfinfo is looked up on PATH. A failed run (not a PDF, or no pdfinfo) and output with no
// "Pages:" line both give -1.
int pdfPages(const QString &file) {
    QString out;
    if (!runProcess(QStringLiteral("pdfinfo"), {file}, QProcessEnvironment::systemEnvironment(), &out)) return -1;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption).match(out);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// "-" sends the text to stdout. An empty string comes back when pdftotext does not finish within
// 30 s.
QString pdfText(const QString &file) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// -bbox writes each word as an XHTML element. The captures xMin, yMin, xMax, yMax become left,
// top, right, bottom, and the text is taken as it stands between the tags.
std::vector<PlacedWord> pdfWords(const QString &file) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    std::vector<PlacedWord> words;
    if (!p.waitForFinished(30000)) return words;
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble()});
    }
    return words;
}

}  // namespace tallyhall::testing
