#pragma once
// The side effects a window may have — dialogs, sound, time, printing,
// capture, the text editor and the screens — each behind an interface with a
// Qt implementation for the program and a scripted one for the tests.
#include <QColor>
#include <QFont>
#include <QPicture>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

class QObject;
class QWidget;

namespace tallyhall::platform {

enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A modal message; lines in `text` are separated by CR LF.
    virtual Answer message(QWidget *parent, const QString &text, Buttons buttons) = 0;
    virtual std::optional<QString> input(QWidget *parent, const QString &prompt, const QString &initial) = 0;
    virtual std::optional<QColor> colour(QWidget *parent, QColor initial) = 0;
    virtual std::optional<QFont> font(QWidget *parent, const QFont &initial) = 0;
    virtual std::optional<QString> openFile(QWidget *parent, const QString &title, const QString &filter) = 0;
};

class Sound {
public:
    virtual ~Sound() = default;
    // Starts a WAV file and returns at once; a missing or damaged file plays
    // a short built-in chime instead. One sound plays at a time: a new one
    // cuts the last short. `ended`, when given, runs on the window thread
    // once the sound has been heard to its end, been cut short, or could not
    // play at all; never after `context` has gone.
    virtual void play(const QString &path, QObject *context = nullptr, std::function<void()> ended = {}) = 0;
};

// Time, as the window thread sees it: a pause, a blink or a countdown is a
// step that runs later, never a wait inside a handler.
class Clock {
public:
    virtual ~Clock() = default;
    // Runs `step` on the window thread `ms` milliseconds from now (0: once
    // the events already queued have been handled); never after `context`
    // has gone.
    virtual void after(int ms, QObject *context, std::function<void()> step) = 0;
};

class Printer {
public:
    virtual ~Printer() = default;
    // Starts a job on the default printer; false with a reason when there is
    // no printer.
    virtual bool begin(QString *error) = 0;
    virtual QRect pageRect() const = 0;  // device pixels
    virtual int resolution() const = 0;  // dots an inch
    virtual void drawPicture(const QPicture &picture, const QRectF &target) = 0;
    virtual void newPage() = 0;
    // Hands the job to the printer; false with a reason when it was not
    // taken, so a lost page is never reported as printed.
    virtual bool endDocument(QString *error) = 0;
};

class Capture {
public:
    virtual ~Capture() = default;
    // The rectangle (pixels of the window's inside) as a resolution-
    // independent picture of the window's widgets.
    virtual QPicture captureWindow(QWidget *window, const QRect &rect) = 0;
};

class Editor {
public:
    virtual ~Editor() = default;
    virtual bool openTextFile(const QString &path) = 0;
};

class Screens {
public:
    virtual ~Screens() = default;
    virtual QRect primary() const = 0;                // pixels
    virtual std::optional<QRect> second() const = 0;  // the monitor beside it, if any
};

struct Services {
    Dialogs *dialogs = nullptr;
    Sound *sound = nullptr;
    Clock *clock = nullptr;
    Printer *printer = nullptr;
    Capture *capture = nullptr;
    Editor *editor = nullptr;
    Screens *screens = nullptr;
};

// Chosen once at start-up (the program's Qt services, or a test's scripted
// ones) and used by every window.
Services &services();
void setServices(const Services &s);

}  // namespace tallyhall::platform
