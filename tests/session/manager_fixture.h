#pragma once
// The program started on a fresh folder, with the Session Manager opened
// from a caller window's menu as the operator opens it, and the means to
// read what the operator sees on it: the rows' choices, the row labels as
// letters, the buttons' colours.
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QTest>

#include "session/session_progress.h"
#include "support/controls.h"
#include "support/test_app.h"

namespace tallyhall::testing {

// Three games, the file as the program writes it: a 90-ball line in the
// caller window that keeps its calls, a 75-ball "Letter T" on the board, and
// a 90-ball full house on the board. The slowest speeds: no call of
// automatic calling comes by itself while a test runs.
inline const QByteArray kEvening =
    "90 Ball\r\nNo\r\nNo\r\nAny Line\r\n10.0\r\nNo\r\nFull Board\r\n"
    "75 Ball\r\nYes\r\nNo\r\n\r\n9.5\r\nYes\r\nLetter T\r\n"
    "90 Ball\r\nYes\r\nNo\r\nFull House\r\n10.0\r\nYes\r\nFull Board\r\n";

class ManagerTest : public StartedAppTest {
protected:
    QWidget *f19() { return win(Role::SessionManager); }
    QWidget *f20() { return win(Role::Countdown); }

    // The programme on disk, and the settings' count of its games.
    void programme(const QByteArray &bytes, int lastRow) {
        write(QStringLiteral("System/Smanager.txt"), bytes);
        settings().setSessionGameCount(i16(lastRow));
    }
    QByteArray onDisk() const { return read(QStringLiteral("System/Smanager.txt")); }

    // The "Session Manager" menu of the caller window that shows.
    void open() {
        QWidget *caller = f1()->isVisible() ? f1() : f5();
        menuItem(caller, "Smanager")->trigger();
        QCoreApplication::processEvents();
    }
    // The window's close box, as the window system delivers it.
    void closeByHand() {
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(f19()->windowHandle());
        QCoreApplication::processEvents();
    }
    void click(const char *name) { QTest::mouseClick(button(f19(), QLatin1String(name)), Qt::LeftButton); }

    platform::ComboBox *choice(int row, SessionColumn column) {
        return column == SessionColumn::Reset ? ctl<platform::ComboBox>(f19(), "Combo2", row)
                                              : ctl<platform::ComboBox>(f19(), "Combo1", 5 * row + int(column));
    }
    // The operator picks an entry of a row's drop-down, by its text.
    void pick(int row, SessionColumn column, const QString &entry) {
        platform::ComboBox *box = choice(row, column);
        const int i = box->findText(entry);
        ASSERT_GE(i, 0) << entry.toStdString();
        box->choose(i);
    }
    // Which rows show, as the operator counts them.
    int rowsShown() {
        int n = 0;
        for (int r = 0; r < kMaxSessionRows; ++r) n += label(f19(), "Label2", r)->isVisible() ? 1 : 0;
        return n;
    }
    // The row labels: N not yet played, B being played, P played.
    std::string rowMarks(int rows) {
        std::string out;
        for (int r = 0; r < rows; ++r) {
            const platform::Colour c = label(f19(), "Label2", r)->backColor();
            out += c == managerRowColour(RowMark::BeingPlayed) ? 'B'
                   : c == managerRowColour(RowMark::Played)    ? 'P'
                                                               : 'N';
        }
        return out;
    }
    // The same on a flash board's "Game No" labels.
    std::string boardMarks(QWidget *board, int rows) {
        std::string out;
        for (int r = 0; r < rows; ++r) {
            const platform::Colour c = label(board, "Label13", r)->backColor();
            out += c == boardGameNoColour(GameMark::BeingPlayed) ? 'B'
                   : c == boardGameNoColour(GameMark::Played)    ? 'P'
                   : c == boardGameNoColour(GameMark::NotPlayed) ? 'N'
                                                                 : '?';
        }
        return out;
    }
    platform::Colour buttonColour(const char *name) {
        return button(f19(), QLatin1String(name))->property("backColor").toInt();
    }
    bool saveIsRed() { return buttonColour("Command3") == platform::rgbHex(0xFF0000); }

    // What the last notice said.
    QString lastMessage() const { return svc.dialogs.shown.empty() ? QString() : svc.dialogs.shown.back().text; }
    bool shownAnywhere(const QString &text) const { return svc.dialogs.texts().contains(text); }
};

}  // namespace tallyhall::testing
