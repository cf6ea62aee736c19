// The real program calling automatically at its fastest speed, killed at
// random moments and started again: a power cut or a crash must never lose
// a call that reached the disk, nor leave a damaged or repeated line.
#include <QRandomGenerator>
#include <set>

#include "e2e/x_display.h"

namespace {

// Every line of a history file is " n " CR LF with n on the board, and no n
// comes twice. Returns what is wrong, or nothing.
QString damage(const QByteArray &file) {
    if (!file.isEmpty() && !file.endsWith("\r\n")) return "the last line is cut short";
    std::set<int> seen;
    QList<QByteArray> lines = file.split('\n');
    lines.removeLast();  // after the final line end
    for (const QByteArray &line : lines) {
        bool number = false;
        const int n = line.trimmed().toInt(&number);
        if (!number || n < 1 || n > 90 || line != " " + QByteArray::number(n) + " \r")
            return "a damaged line: " + QString::fromLatin1(line);
        if (!seen.insert(n).second) return QStringLiteral("%1 twice").arg(n);
    }
    return {};
}

int callsIn(const QByteArray &file) {
    return int(file.count('\n'));
}

}  // namespace

TEST_F(OnXvfb, KilledAtRandomMomentsTheGameComesBackAsItIsOnDisk) {
    writeFastSettings();
    const quint32 seed = QRandomGenerator::system()->generate();
    QRandomGenerator moments(seed);
    SCOPED_TRACE("moments drawn from seed " + std::to_string(seed));

    QByteArray onDisk;  // the history file as the last kill left it
    for (int trial = 1; trial <= 21; ++trial) {
        SCOPED_TRACE("start " + std::to_string(trial));
        launch();
        // The game it brings back is the game on disk.
        const QByteArray restored = "restored " + QByteArray::number(callsIn(onDisk)) + " 90-ball calls";
        EXPECT_TRUE(said_.contains(restored)) << "expected \"" << restored.toStdString() << "\"; it said:\n"
                                              << said_.toStdString();
        if (trial == 21) break;

        key("a");  // automatic calling: the first call after 2 s, then every 1.5 s
        QThread::msleep(moments.bounded(3600));
        program_.kill();
        ASSERT_TRUE(program_.waitForFinished(5000));

        const QByteArray now = contents(sys("NumStoreFile.txt"));
        EXPECT_TRUE(now.startsWith(onDisk)) << "calls lost:\nbefore\n"
                                            << onDisk.toStdString() << "after\n"
                                            << now.toStdString();
        EXPECT_EQ(damage(now), QString()) << now.toStdString();
        onDisk = now;
    }
    EXPECT_GT(callsIn(onDisk), 0) << "no call was made in any trial";
    EXPECT_FALSE(QFile::exists(sys("NumStoreFile.txt.tmp")));
}
