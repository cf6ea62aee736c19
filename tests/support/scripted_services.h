#pragma once
// Scripted stand-ins for the platform services: dialogs answer from a queue
// and record what they showed, sound and time are recorded, and the clock
// is virtual so a ten-second pause takes no time.
#include <QPointer>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/qt_services.h"
#include "platform/services.h"

namespace tallyhall::testing {

struct Shown {
    QString text;
    platform::Buttons buttons;
};

class ScriptedDialogs final : public platform::Dialogs {
public:
    std::deque<platform::Answer> answers;  // for Yes/No questions, in order
    // The colour dialog's and the input box's answers, in order; none left
    // (or nullopt): cancelled.
    std::deque<std::optional<QColor>> colours;
    std::deque<std::optional<QString>> inputs;
    std::vector<Shown> shown;
    std::function<void(const QString &)> whileShown;  // runs while a box is up
    platform::Answer message(QWidget *, const QString &text, platform::Buttons buttons) override;
    std::optional<QString> input(QWidget *, const QString &prompt, const QString &) override;
    // The font and file dialogs' answers, in order, as the colours'. The
    // file dialogs' titles are kept.
    std::deque<std::optional<QFont>> fonts;
    std::deque<std::optional<QString>> files;
    QStringList fileTitles;
    std::optional<QColor> colour(QWidget *, QColor) override { return next(colours); }
    std::optional<QFont> font(QWidget *, const QFont &) override { return next(fonts); }
    std::optional<QString> openFile(QWidget *, const QString &title, const QString &) override {
        fileTitles << title;
        return next(files);
    }
    QStringList texts() const;

private:
    template <class T>
    static std::optional<T> next(std::deque<std::optional<T>> &q) {
        if (q.empty()) return std::nullopt;
        const std::optional<T> a = q.front();
        q.pop_front();
        return a;
    }
};

// A virtual clock: steps run when the test moves the clock on, so a ten
// second pause takes no time and a test can look in at any moment of it.
class ScriptedClock final : public platform::Clock {
public:
    long long nowMs = 0;
    std::vector<int> waits;  // every wait asked for, in order
    // Runs as each wait is asked for: a look at the moment it begins.
    std::function<void(int ms)> onWait;
    void after(int ms, QObject *context, std::function<void()> step) override;
    // Runs, in time order, every step that falls due within `ms` from now;
    // the events those steps post are handled after each.
    void advance(long long ms);
    // Runs everything pending and whatever that asks for, up to `limitMs`
    // ahead; false when something was still pending then.
    bool runAll(long long limitMs = 3600 * 1000);
    bool idle() const;
    // The first pending step's time from now, or -1 when none is.
    long long nextDueIn() const;

private:
    struct Pending {
        long long due;
        unsigned long order;
        QPointer<QObject> context;
        bool hasContext;
        std::function<void()> step;
    };
    bool runNext(long long until);
    std::vector<Pending> pending_;
    unsigned long order_ = 0;
};

struct Played {
    QString path;
    bool waited;  // someone waits for its end
};

// Sounds are recorded; each lasts `clipMs` on the virtual clock, or as long
// as `lengthMs` says for its file.
class ScriptedSound final : public platform::Sound {
public:
    explicit ScriptedSound(ScriptedClock &clock) : clock_(clock) {}
    std::vector<Played> played;
    int clipMs = 0;
    std::function<int(const QString &path)> lengthMs;
    void play(const QString &path, QObject *context, std::function<void()> ended) override;

private:
    ScriptedClock &clock_;
};

// A PDF file per job, written only when the job is handed over, with what
// was drawn on it.
struct PrintedJob {
    QString file;
    int pages = 1;
    std::vector<QRectF> targets;  // each picture's rectangle, device pixels
    QRect pageRect;               // the printable area, device pixels from the paper's corner
};

class ScriptedPrinter final : public platform::Printer {
public:
    static constexpr int kDpi = 600;
    explicit ScriptedPrinter(QString folder = {}) : folder_(std::move(folder)) {}
    bool available = true;  // false: there is no default printer
    bool takesJobs = true;  // false: the printer refuses each finished job
    std::vector<PrintedJob> jobs;
    bool begin(QString *error) override;
    QRect pageRect() const override;
    int resolution() const override { return kDpi; }
    void drawPicture(const QPicture &picture, const QRectF &target) override;
    void newPage() override;
    bool endDocument(QString *error) override;
    void setFolder(const QString &f) { folder_ = f; }

private:
    QString folder_;
    struct Job;
    std::shared_ptr<Job> job_;
};

class ScriptedEditor final : public platform::Editor {
public:
    QStringList opened;
    bool openTextFile(const QString &path) override {
        opened << path;
        return true;
    }
};

class ScriptedScreens final : public platform::Screens {
public:
    QRect primaryRect{0, 0, 1920, 1080};
    std::optional<QRect> secondRect;
    QRect primary() const override { return primaryRect; }
    std::optional<QRect> second() const override { return secondRect; }
};

// All of them together, installed as the program's services while alive.
struct ScriptedServices {
    ScriptedDialogs dialogs;
    ScriptedClock clock;
    ScriptedSound sound{clock};
    ScriptedPrinter printer;
    platform::WidgetCapture capture;
    ScriptedEditor editor;
    ScriptedScreens screens;
    ScriptedServices();
    ~ScriptedServices();
    // The program's own sound and clock in place of the scripted ones, for
    // tests that listen to a real sound server in real time.
    void useQtSoundAndClock();
};

}  // namespace tallyhall::testing
