#pragma once
// Scripted stand-ins for the platform services: dialogs answer from a queue
// and record what they showed, sound and time are recorded, and the clock
// is virtual so a ten-second pause takes no time.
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
    std::vector<Shown> shown;
    std::function<void(const QString &)> whileShown;  // runs while a box is up
    platform::Answer message(QWidget *, const QString &text, platform::Buttons buttons) override;
    std::optional<QString> input(QWidget *, const QString &prompt, const QString &) override;
    std::optional<QColor> colour(QWidget *, QColor) override { return std::nullopt; }
    std::optional<QFont> font(QWidget *, const QFont &) override { return std::nullopt; }
    std::optional<QString> openFile(QWidget *, const QString &) override { return std::nullopt; }
    QStringList texts() const;
};

struct Played {
    QString path;
    bool wait;
};

class ScriptedSound final : public platform::Sound {
public:
    std::vector<Played> played;
    void play(const QString &path, bool wait) override { played.push_back({path, wait}); }
};

class ScriptedWaiting final : public platform::Waiting {
public:
    long long nowMs = 0;  // the virtual clock
    std::vector<int> sleeps;
    int eventRounds = 0;
    int drops = 0;
    std::function<void()> duringPause;  // runs at each round of pending events
    std::function<void()> duringSleep;  // runs at each sleep, the clock at its start
    void sleepMs(int ms) override;
    void handlePendingEvents() override;
    void dropQueuedClicks(QWidget *) override { ++drops; }
};

// A PDF file per job, written only when the job is handed over, with what
// was drawn on it.
struct PrintedJob {
    QString file;
    int pages = 1;
    std::vector<QRectF> targets;  // each picture's rectangle, device pixels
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
    ScriptedSound sound;
    ScriptedWaiting waiting;
    ScriptedPrinter printer;
    platform::WidgetCapture capture;
    ScriptedEditor editor;
    ScriptedScreens screens;
    ScriptedServices();
    ~ScriptedServices();
    // The program's own sound and waiting services in place of the scripted
    // ones, for tests that listen to a real sound server in real time.
    void useQtSoundAndWaiting();
};

}  // namespace tallyhall::testing
