#include "support/test_app.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include "support/controls.h"

namespace tallyhall::testing {

std::vector<std::uint32_t> FixedRandom::drawing(const std::vector<int> &numbers, int maxNumber) {
    std::vector<std::uint32_t> raw;
    // Well above the rejection threshold, and congruent to n - 1.
    for (int n : numbers) raw.push_back(std::uint32_t(maxNumber) * 1000u + std::uint32_t(n - 1));
    return raw;
}

std::uint32_t FixedRandom::next32() {
    if (at_ < raw_.size()) return raw_[at_++];
    // splitmix64: a fixed stream, so a test that runs out still repeats.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return std::uint32_t((z ^ (z >> 31)) >> 32);
}

void typeKey(QWidget *window, Qt::Key key) {
    QWidget *focus = window->focusWidget();
    QTest::keyClick(focus ? focus : window, key);
}

void AppTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    QDir(root()).mkpath(QStringLiteral("System"));
    for (const char *store : {"Cardarray.txt", "Card75array.txt"}) {
        const QString from = QStringLiteral(TALLYHALL_SOURCE_DATA "/System/") + QLatin1String(store);
        ASSERT_TRUE(QFile::copy(from, file(QStringLiteral("System/") + QLatin1String(store)))) << store;
    }
    svc.printer.setFolder(root());
}

void AppTest::TearDown() { app.reset(); }

QString AppTest::file(const QString &relative) const { return root() + QLatin1Char('/') + relative; }

void AppTest::write(const QString &relative, const QByteArray &bytes) const {
    QFile f(file(relative));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray AppTest::read(const QString &relative) const {
    QFile f(file(relative));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

bool AppTest::exists(const QString &relative) const { return QFile::exists(file(relative)); }

bool AppTest::start(const std::vector<int> &draws) {
    auto source = std::make_unique<FixedRandom>(FixedRandom::drawing(draws, 90));
    rng = source.get();
    app = std::make_unique<Application>(root(), std::move(source));
    app->start();
    // A slow read of the stores finishes start-up later, behind the splash.
    if (app->starting() && !QTest::qWaitFor([this] { return !app->starting(); }, 60000)) return false;
    // The program settles as it does before the operator's first move: the
    // caller window's first paint brings the backdrop behind it.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    if (!app->startedOk()) return false;
    // The offscreen platform makes the backdrop active when it shows; the
    // operator's window is the one a window manager leaves active.
    QWidget *caller = settings()->startAs75 == 1 ? f5() : f1();
    QApplication::setActiveWindow(caller);
    QCoreApplication::processEvents();
    return true;
}

void AppTest::willDraw(const std::vector<int> &numbers) { rng->push(FixedRandom::drawing(numbers, 90)); }

void AppTest::call(const std::vector<int> &numbers) {
    willDraw(numbers);
    for (size_t i = 0; i < numbers.size(); ++i) {
        button(f1(), "Start")->click();
        svc.clock.runAll();  // the call's pause, when the voice is on
    }
}

void AppTest::closeProgram() { f1()->close(); }

}  // namespace tallyhall::testing
