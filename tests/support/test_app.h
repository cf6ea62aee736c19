#pragma once
// A fresh program folder in a temporary directory, scripted services, and an
// Application started on that folder.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "app/application.h"
#include "support/controls.h"
#include "support/scripted_services.h"

// Readable failure messages for the program's texts.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace tallyhall::testing {

// A random source that yields given raw values first, then a fixed
// pseudo-random stream.
class FixedRandom final : public RandomSource {
public:
    explicit FixedRandom(std::vector<std::uint32_t> raw = {}) : raw_(std::move(raw)) {}
    // The raw values that make drawUncalled return these numbers in turn.
    static std::vector<std::uint32_t> drawing(const std::vector<int> &numbers, int maxNumber);
    std::uint32_t next32() override;
    void push(const std::vector<std::uint32_t> &more) { raw_.insert(raw_.end(), more.begin(), more.end()); }

private:
    std::vector<std::uint32_t> raw_;
    size_t at_ = 0;
    std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

// A key pressed and released as the keyboard delivers it: to the window's
// focus widget, or to the window when nothing inside it has the focus.
void typeKey(QWidget *window, Qt::Key key);

// A window as its class, for a test that calls it directly.
template <class W>
W *as(QWidget *w) {
    auto *typed = dynamic_cast<W *>(w);
    if (!typed) throw std::runtime_error("the window is not of the class asked for");
    return typed;
}

class AppTest : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // The program folder: System/ with the two stores.
    QString root() const { return dir_.path(); }
    QString file(const QString &relative) const;  // "System/Setuplog.txt"
    void write(const QString &relative, const QByteArray &bytes) const;
    QByteArray read(const QString &relative) const;
    bool exists(const QString &relative) const;

    // Starts the program; false when start-up failed.
    bool start(const std::vector<int> &draws = {});
    // Calls these numbers next (appends to the random source).
    void willDraw(const std::vector<int> &numbers);
    // Presses Start once for each of these numbers, which it draws.
    void call(const std::vector<int> &numbers);
    // Closes the caller window as the operator would, ending the run.
    void closeProgram();

    // The windows as a person finds them, built on first touch: find their
    // controls by name (support/controls.h).
    QWidget *win(Role role) { return app->window(role); }
    QWidget *f1() { return win(Role::Caller90); }
    QWidget *f3() { return win(Role::Board90); }
    QWidget *f5() { return win(Role::Caller75); }
    QWidget *f6() { return win(Role::Board75); }
    QWidget *f8() { return win(Role::History90); }
    QWidget *f14() { return win(Role::TicketCheck); }
    QWidget *f15() { return win(Role::CardCheck); }
    Settings &settings() { return app->settings(); }
    Session &session() { return app->session(); }
    Caller90 &game90() { return app->caller90(); }
    Caller75 &game75() { return app->caller75(); }
    // Moves the virtual clock on until nothing waits on it: a call's pause,
    // a win's display.
    void settle() { ASSERT_TRUE(svc.clock.runAll()); }

    ScriptedServices svc;
    std::unique_ptr<Application> app;
    FixedRandom *rng = nullptr;

private:
    QTemporaryDir dir_;
};

// The same, started before each test.
class StartedAppTest : public AppTest {
public:
    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(start());
    }
};

}  // namespace tallyhall::testing
