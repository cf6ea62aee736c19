// The 75-ball flash board as the players see it, at the screen sizes a hall
// uses. Set TALLYHALL_SCREENSHOTS to a folder to keep the pictures.
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>

#include "board75_rig.h"
#include "caller75/patterns.h"
#include "game/history_file.h"
#include "support/controls.h"

using namespace tallyhall;
using namespace tallyhall::testing;

namespace {

void keep(const QImage &shot, const QString &name) {
    const QString folder = qEnvironmentVariable("TALLYHALL_SCREENSHOTS");
    if (!folder.isEmpty()) shot.save(QDir(folder).filePath(name));
}

// A game under way on the board: the numbers called, the counter and the
// session's games showing.
void playSomeGame(Board75Rig &rig) {
    QFile f(rig.game->historyPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (int n : {3, 18, 22, 35, 41, 47, 52, 60, 61, 75, 9, 66}) f.write(historyLine(n));
    f.close();
    rig.game->restore();
    rig.settings.setGameCounter(1234);
    rig.settings.setGameCounterVisible(1);
    rig.standing.isRunning = true;
}

// Every text stands whole inside its label.
void expectTextsFit(FlashBoard75 *b) {
    struct Text {
        QWidget *w;
        QFont font;
        QStringList texts;
        int margin;
    };
    const Text texts[] = {
        {label(b, "Label1"), label(b, "Label1")->font(), {"75", "88"}, 2},
        {label(b, "Label4"), label(b, "Label4")->font(), {"B", "I", "N", "G", "O"}, 2},
        {label(b, "Label10"), label(b, "Label10")->font(), {label(b, "Label10")->text()}, 0},
        {label(b, "Label3"), label(b, "Label3")->font(), {label(b, "Label3")->text()}, 0},
        {label(b, "Label12"), label(b, "Label12")->font(), {label(b, "Label12")->text()}, 0},
        {label(b, "Label7", 75), label(b, "Label7", 75)->font(), {"75"}, 2},
        {label(b, "Label7", 0), label(b, "Label7", 0)->font(), {label(b, "Label7", 0)->text()}, 0},
        {label(b, "Label5"), label(b, "Label5")->font(), {label(b, "Label5")->text()}, 0},
        {frame(b, "Frame1"),
         frame(b, "Frame1")->font(),
         {frame(b, "Frame1")->text()},
         16},  // the caption, 8 in from the edge
    };
    for (const Text &t : texts) {
        const QFontMetrics fm(t.font);
        for (const QString &s : t.texts) {
            EXPECT_LE(fm.horizontalAdvance(s) + t.margin, t.w->width())
                << qPrintable(t.w->objectName()) << " " << qPrintable(s);
            EXPECT_LE(fm.height(), t.w->height()) << qPrintable(t.w->objectName());
        }
    }
}

// Every part of the board on the screen, and no two parts over each other.
void expectNothingCutOffOrCovered(FlashBoard75 *b) {
    QRect cells;
    for (int k = 1; k <= 75; ++k) cells |= label(b, "Label7", k)->geometry();
    std::vector<std::pair<const char *, QRect>> parts = {{"cells", cells}};
    for (QWidget *w : b->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisibleTo(b) || w->objectName().startsWith("Label7(")) continue;
        EXPECT_TRUE(b->rect().contains(w->geometry())) << qPrintable(w->objectName());
        parts.emplace_back(nullptr, w->geometry());
        for (size_t i = 0; i + 1 < parts.size(); ++i)
            EXPECT_FALSE(parts[i].second.intersects(w->geometry()))
                << qPrintable(w->objectName()) << " meets part " << i;
    }
    EXPECT_TRUE(b->rect().contains(cells));
}

}  // namespace

TEST(FlashBoard75Look, EverythingShowsWholeAtEachScreenSize) {
    for (QSize screen : {QSize(1920, 1080), QSize(1024, 768), QSize(3840, 2160), QSize(1280, 720)}) {
        const QString size = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
        SCOPED_TRACE(qPrintable(size));
        Board75Rig rig(screen);
        playSomeGame(rig);
        FlashBoard75 *b = rig.board();
        b->openAutomatic({patternMarks(18), false});  // "Letter T"
        rig.caller()->calling = true;
        rig.key(Qt::Key_P);  // "Game Paused", with the key line
        expectTextsFit(b);
        expectNothingCutOffOrCovered(b);
        keep(b->grab().toImage(), QStringLiteral("board75-automatic-%1.png").arg(size));

        rig.key(Qt::Key_E);
        b->openManual({patternMarks(0), true});
        label(b, "Label10")->show();
        expectNothingCutOffOrCovered(b);
        keep(b->grab().toImage(), QStringLiteral("board75-enter-%1.png").arg(size));
    }
}
