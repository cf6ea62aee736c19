#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <set>

#include "core/text_format.h"
#include "ncounter/ncounter.h"
#include "ncounter/ncounter_log.h"

using namespace tallyhall;
using namespace tallyhall::ncounter;
using Outcome = DrawResult::Outcome;

namespace {

// Hands out the given values, then the last one forever.
class Scripted final : public RandomSource {
public:
    explicit Scripted(std::vector<std::uint32_t> v) : v_(std::move(v)) {}
    std::uint32_t next32() override { return v_[std::min(i_++, v_.size() - 1)]; }
    size_t used() const { return i_; }

private:
    std::vector<std::uint32_t> v_;
    size_t i_ = 0;
};

// A draw, its roll finished at once.
DrawResult drawNow(NCounter &c, const QString &a, const QString &b) {
    DrawResult r = c.draw(a, b);
    c.rollFinished();
    return r;
}

}  // namespace

// Ten draws from 1 to 10 give each number once and write ten log lines; the
// eleventh only sets the counter to zero, and the twelfth draws again.
TEST(NCounter, TenDrawsFromOneToTenThenZero) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Log log(dir.filePath(QStringLiteral("Ncounterlog.txt")));
    ASSERT_TRUE(log.clear().ok);
    SystemRandom rng;
    NCounter counter(rng);
    std::set<int> seen;
    const QDateTime when(QDate(2024, 3, 5), QTime(20, 15, 0));
    for (int i = 1; i <= 10; ++i) {
        const DrawResult r = drawNow(counter, QStringLiteral("1"), QStringLiteral("10"));
        ASSERT_EQ(r.outcome, Outcome::Drawn);
        EXPECT_EQ(r.count, i);
        EXPECT_TRUE(seen.insert(r.number).second) << r.number << " drawn twice";
        ASSERT_TRUE(log.append({r.count, r.number, QStringLiteral("1"), QStringLiteral("10"), when}).ok);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    QFile f(log.path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const auto lines = text::splitLines(bytes);
    ASSERT_EQ(lines.size(), 13u);  // the heading's three lines and ten draws
    std::set<int> logged;
    for (size_t i = 3; i < lines.size(); ++i) {
        const QByteArray line = lines[i].toByteArray();
        EXPECT_EQ(line.left(14).trimmed().toInt(), int(i) - 2);  // the count
        logged.insert(line.mid(14, 14).trimmed().toInt());       // the number
    }
    EXPECT_EQ(logged, seen);

    const DrawResult eleventh = drawNow(counter, QStringLiteral("1"), QStringLiteral("10"));
    EXPECT_EQ(eleventh.outcome, Outcome::SetToZero);
    EXPECT_EQ(eleventh.count, 0);
    EXPECT_EQ(counter.count(), 0);
    for (int n = 1; n <= 10; ++n) EXPECT_FALSE(counter.drawn(n));
    const DrawResult twelfth = drawNow(counter, QStringLiteral("10"), QStringLiteral("1"));
    EXPECT_EQ(twelfth.outcome, Outcome::Drawn);
    EXPECT_EQ(twelfth.count, 1);
}

TEST(NCounter, OneNumberRange) {
    SystemRandom rng;
    NCounter counter(rng);
    for (const char *bound : {"5", "999999"}) {
        const QString b = QString::fromLatin1(bound);
        EXPECT_EQ(drawNow(counter, b, b).number, b.toInt());
        EXPECT_EQ(drawNow(counter, b, b).outcome, Outcome::SetToZero);
        const DrawResult again = drawNow(counter, b, b);
        EXPECT_EQ(again.outcome, Outcome::Drawn);
        EXPECT_EQ(again.number, b.toInt());
        EXPECT_EQ(again.count, 1);
        counter.setToZero();
    }
}

// The source's value picks the number: the same value draws the same
// number whichever way round the bounds are typed, and values that would
// favour the low numbers are thrown away, not folded in.
TEST(NCounter, DrawsFromTheSourceWithoutBias) {
    // 2^32 = 429496729 * 10 + 6: the values 0 to 5 would make 1 to 6 likelier.
    Scripted a({3, 5, 17});
    NCounter ca(a);
    const DrawResult r = ca.draw(QStringLiteral("1"), QStringLiteral("10"));
    EXPECT_EQ(r.number, 1 + 17 % 10);
    EXPECT_EQ(a.used(), 3u);
    Scripted b({17});
    NCounter cb(b);
    EXPECT_EQ(cb.draw(QStringLiteral("10"), QStringLiteral("1")).number, r.number);
    Scripted c({0xFFFFFFFFu});
    NCounter cc(c);
    EXPECT_EQ(cc.draw(QStringLiteral("100"), QStringLiteral("200")).number, 100 + int(0xFFFFFFFFu % 101));
}

// A source that keeps naming drawn numbers still ends every draw: after a
// few misses the draw picks among the numbers left.
TEST(NCounter, EveryDrawEndsWhateverTheSourceSays) {
    Scripted stuck({10});  // 10 % 10 = 0: the lowest number, every time
    NCounter counter(stuck);
    std::set<int> seen;
    for (int i = 0; i < 10; ++i) seen.insert(drawNow(counter, QStringLiteral("1"), QStringLiteral("10")).number);
    EXPECT_EQ(seen.size(), 10u);
    EXPECT_EQ(drawNow(counter, QStringLiteral("1"), QStringLiteral("10")).outcome, Outcome::SetToZero);
}

TEST(NCounter, RefusedBoundsChangeNothing) {
    SystemRandom rng;
    NCounter counter(rng);
    const int first = drawNow(counter, QStringLiteral("1"), QStringLiteral("10")).number;
    const DrawResult r = drawNow(counter, QStringLiteral("0"), QStringLiteral("10"));
    EXPECT_EQ(r.outcome, Outcome::Refused);
    EXPECT_EQ(r.notice, kNumbersOneToNine);
    EXPECT_EQ(r.emptyBox, BoundBox::First);
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(counter.count(), 1);
    EXPECT_TRUE(counter.drawn(first));
    EXPECT_EQ(drawNow(counter, QStringLiteral("1"), QStringLiteral("")).notice, kPleaseEnterNumbers);
    EXPECT_EQ(drawNow(counter, QStringLiteral("1"), QStringLiteral("10")).count, 2);
}

TEST(NCounter, SetToZeroClearsMarksAndCount) {
    SystemRandom rng;
    NCounter counter(rng);
    for (int i = 0; i < 3; ++i) drawNow(counter, QStringLiteral("1"), QStringLiteral("3"));
    counter.setToZero();
    EXPECT_EQ(counter.count(), 0);
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(counter.drawn(n));
    // Three more draws before the range is used up again.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(drawNow(counter, QStringLiteral("1"), QStringLiteral("3")).count, i);
}

// Other bounds start afresh, so a count can never exceed its range and the
// draw never looks for a number that is not there.
TEST(NCounter, NewBoundsStartAfresh) {
    Scripted rng({10, 11, 12, 13, 14, 0xFFFFFFF0u});
    NCounter counter(rng);
    for (int i = 0; i < 5; ++i) drawNow(counter, QStringLiteral("1"), QStringLiteral("10"));
    ASSERT_EQ(counter.count(), 5);
    const DrawResult r = drawNow(counter, QStringLiteral("1"), QStringLiteral("3"));
    EXPECT_EQ(r.outcome, Outcome::Drawn);
    EXPECT_EQ(r.number, 1);
    EXPECT_EQ(r.count, 1);
    EXPECT_FALSE(counter.drawn(2));  // drawn in the old range, free in the new
}

// A roll shows the number for up to three seconds; a click meanwhile must
// not draw another inside it.
TEST(NCounter, NoDrawWhileTheRollShows) {
    SystemRandom rng;
    NCounter counter(rng);
    const DrawResult first = counter.draw(QStringLiteral("1"), QStringLiteral("10"));
    ASSERT_EQ(first.outcome, Outcome::Drawn);
    EXPECT_TRUE(counter.rolling());
    const DrawResult busy = counter.draw(QStringLiteral("1"), QStringLiteral("10"));
    EXPECT_EQ(busy.outcome, Outcome::Busy);
    EXPECT_EQ(counter.count(), 1);
    counter.rollFinished();
    EXPECT_EQ(counter.draw(QStringLiteral("1"), QStringLiteral("10")).count, 2);
    counter.setToZero();  // closing the window ends a roll too
    EXPECT_FALSE(counter.rolling());
    EXPECT_EQ(counter.draw(QStringLiteral("1"), QStringLiteral("10")).count, 1);
}

// Past 32767, where a 16-bit count would overflow.
TEST(NCounter, CountsTheWholeOfALargeRange) {
    SystemRandom rng;
    NCounter counter(rng);
    const QString lo = QStringLiteral("1"), hi = QStringLiteral("40000");
    for (int i = 1; i <= 40000; ++i) ASSERT_EQ(drawNow(counter, lo, hi).count, i);
    for (int n = 1; n <= 40000; ++n) ASSERT_TRUE(counter.drawn(n)) << n;
    EXPECT_EQ(drawNow(counter, lo, hi).outcome, Outcome::SetToZero);
}
