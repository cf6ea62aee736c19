#pragma once
// A fresh program folder in a temporary directory, scripted services, and an
// Application started on that folder.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "core/application.h"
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

    CallerWindow90 *f1() { return app->form1(); }
    FlashBoard90 *f3() { return app->form3(); }
    HistoryWindow90 *f8() { return app->form8(); }
    SharedState &st() { return app->state(); }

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
