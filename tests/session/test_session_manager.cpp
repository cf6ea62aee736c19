// The Session Manager's list as the operator edits it: opened from the file,
// rows added, removed and cloned, saved (and a save that fails), a broken
// file, closing with and without changes.
#include <QDir>
#include <QFile>

#include "session/manager_fixture.h"
#include "session/session_file.h"

using namespace tallyhall;
using namespace tallyhall::testing;

namespace {

constexpr int kOneRowTwips = 2380, kRowTwips = 340;
int heightFor(int twips) { return platform::twipsToPixels(twips); }

const QByteArray kOneGame = "90 Ball\r\nNo\r\nNo\r\nAny Line\r\n4.0\r\nNo\r\nFull Board\r\n";

}  // namespace

TEST_F(ManagerTest, OpeningShowsTheProgrammeOnDisk) {
    programme(kEvening, 2);
    settings().setCountdownSeconds(7);
    open();
    ASSERT_TRUE(f19()->isVisible());
    EXPECT_EQ(f19()->windowTitle(), "Session Manager");
    EXPECT_EQ(rowsShown(), 3);
    EXPECT_EQ(f19()->frameGeometry().height(), heightFor(kOneRowTwips + 2 * kRowTwips));
    EXPECT_EQ(choice(0, SessionColumn::CallSpeed)->currentText(), "10.0");
    EXPECT_EQ(choice(0, SessionColumn::Reset)->currentText(), "No");
    // The 75-ball row shows its pattern where a 90-ball row has its win pattern.
    EXPECT_FALSE(choice(1, SessionColumn::WinPattern)->isVisible());
    EXPECT_TRUE(textBox(f19(), "Text1", 1)->isVisible());
    EXPECT_EQ(textBox(f19(), "Text1", 1)->text(), "Letter T");
    EXPECT_FALSE(ctl<platform::Button>(f19(), "Command1", 1)->isVisible()) << "no Select for a row read from the file";
    EXPECT_EQ(choice(2, SessionColumn::WinPattern)->currentText(), "Full House");
    EXPECT_FALSE(saveIsRed());
    EXPECT_EQ(checkBox(f19(), "Check1")->value(), 1);
    EXPECT_EQ(checkBox(f19(), "Check2")->value(), 1);
    EXPECT_EQ(textBox(f19(), "Text2")->text(), "7");
    EXPECT_EQ(rowMarks(3), "NNN");
}

// A programme the file cannot give: the message with its number, the rows
// read so far, every row the settings count on show, and the file as it was.
TEST_F(ManagerTest, AFileThatCannotBeReadSaysSoAndIsLeftAsItWas) {
    struct Case {
        const char *what;
        QByteArray file;
        int lastRow;
        bool folder;
        int error;
        int rowsFilled;
    };
    const Case cases[] = {
        {"too few lines", kOneGame, 1, false, int(SessionFileError::TooFewLines), 0},
        {"a value in no list", kOneGame + QByteArray(kOneGame).replace("4.0", "4.2"), 1, false,
         int(SessionFileError::NotInList), 1},
        {"more than fifteen games", kOneGame.repeated(16), 15, false, int(SessionFileError::RowCount), 0},
        {"a folder", {}, 0, true, int(SessionFileError::NotReadable), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(file("System/Smanager.txt"));
        QDir(file("System")).rmdir("Smanager.txt");
        if (c.folder)
            QDir(file("System")).mkdir("Smanager.txt");
        else
            write("System/Smanager.txt", c.file);
        settings().setSessionGameCount(i16(c.lastRow));
        svc.dialogs.shown.clear();
        open();
        EXPECT_EQ(lastMessage(), sessionErrorText(c.error));
        EXPECT_EQ(rowsShown(), std::min(c.lastRow, kMaxSessionRows - 1) + 1);
        EXPECT_EQ(choice(0, SessionColumn::GameType)->currentText(), c.rowsFilled > 0 ? "90 Ball" : "");
        EXPECT_EQ(choice(1, SessionColumn::GameType)->currentText(), "") << "the row that failed is not filled";
        // Closed untouched: nothing is written.
        f19()->close();
        QCoreApplication::processEvents();
        if (!c.folder) {
            EXPECT_EQ(onDisk(), c.file);
        }
    }
}

TEST_F(ManagerTest, RemoveHidesTheLastRowAndAddBringsItBack) {
    programme(kEvening, 2);
    open();
    click("Command4");  // Remove
    EXPECT_EQ(rowsShown(), 2);
    EXPECT_EQ(f19()->frameGeometry().height(), heightFor(kOneRowTwips + kRowTwips));
    EXPECT_TRUE(saveIsRed());
    click("Command5");  // Add
    EXPECT_EQ(rowsShown(), 3);
    EXPECT_EQ(f19()->frameGeometry().height(), heightFor(kOneRowTwips + 2 * kRowTwips));
    EXPECT_EQ(choice(2, SessionColumn::WinPattern)->currentText(), "Full House") << "the row kept its values";
    EXPECT_EQ(choice(2, SessionColumn::Reset)->currentText(), "Yes");

    // The first row stays, whatever is pressed.
    for (int i = 0; i < 4; ++i) click("Command4");
    EXPECT_EQ(rowsShown(), 1);
    EXPECT_EQ(f19()->frameGeometry().height(), heightFor(kOneRowTwips));
}

// Add needs the last row complete; it says nothing when it is not, but the
// next row's win pattern is made ready.
TEST_F(ManagerTest, AddWaitsForTheLastRowAndStopsAtFifteen) {
    programme(kOneGame, 0);
    open();
    choice(0, SessionColumn::Reset)->setCurrentIndex(-1);  // as an empty line in the file leaves it
    const size_t messages = svc.dialogs.shown.size();
    click("Command5");
    EXPECT_EQ(rowsShown(), 1);
    EXPECT_EQ(svc.dialogs.shown.size(), messages);
    EXPECT_EQ(choice(1, SessionColumn::WinPattern)->currentText(), "Any Line");
    pick(0, SessionColumn::Reset, "Yes");

    // A 75-ball last row needs no win pattern to be followed by another.
    pick(0, SessionColumn::GameType, "75 Ball");
    choice(0, SessionColumn::WinPattern)->setCurrentIndex(-1);
    click("Command5");
    ASSERT_EQ(rowsShown(), 2);
    pick(1, SessionColumn::GameType, "90 Ball");
    for (SessionColumn c : {SessionColumn::FullScreen, SessionColumn::Voice, SessionColumn::Reset}) pick(1, c, "No");
    pick(1, SessionColumn::CallSpeed, "4.0");
    for (int i = 0; i < 20; ++i) click("Command6");  // Clone
    EXPECT_EQ(rowsShown(), kMaxSessionRows);
    EXPECT_EQ(f19()->frameGeometry().height(), heightFor(kOneRowTwips + 14 * kRowTwips));
    click("Command5");
    EXPECT_EQ(rowsShown(), kMaxSessionRows);
    EXPECT_EQ(choice(14, SessionColumn::CallSpeed)->currentText(), "4.0") << "each clone copies the row before";
}

TEST_F(ManagerTest, CloneCopiesTheLastRowAndOffersSelectForA75BallGame) {
    programme(kEvening, 1);  // the 75-ball "Letter T" row is the last
    open();
    click("Command6");
    ASSERT_EQ(rowsShown(), 3);
    EXPECT_EQ(choice(2, SessionColumn::GameType)->currentText(), "75 Ball");
    EXPECT_EQ(choice(2, SessionColumn::FullScreen)->currentText(), "Yes");
    EXPECT_EQ(choice(2, SessionColumn::CallSpeed)->currentText(), "9.5");
    EXPECT_EQ(choice(2, SessionColumn::Reset)->currentText(), "Yes");
    EXPECT_EQ(textBox(f19(), "Text1", 2)->text(), "Letter T");
    EXPECT_TRUE(ctl<platform::Button>(f19(), "Command1", 2)->isVisible());

    // Select: the picker's pick names the row's pattern.
    click("Command1(2)");
    QWidget *picker = win(Role::PatternPicker);
    ASSERT_TRUE(picker->isVisible());
    EXPECT_FALSE(ctl<platform::Button>(f19(), "Command1", 2)->isVisible());
    QTest::mouseClick(textBox(picker, "Text1", 41), Qt::LeftButton);  // "Four Corners"
    EXPECT_EQ(textBox(f19(), "Text1", 2)->text(), "Four Corners");
    EXPECT_EQ(label(f5(), "Label5")->text(), "Four Corners") << "the pick is the 75-ball window's pattern too";
}

// Incomplete rows: a middle row is pointed at and kept; an incomplete last
// row is the one removed.
TEST_F(ManagerTest, TheChecksKeepEveryRowButAnIncompleteLastOne) {
    programme(kEvening, 2);
    open();
    // The 75-ball row, read with no win pattern, turned to a 90-ball game.
    pick(1, SessionColumn::GameType, "90 Ball");
    click("Command2");  // Start refuses
    EXPECT_EQ(lastMessage(), "One or more of the control fields are empty\r\nPlease complete line No.2");
    EXPECT_EQ(rowsShown(), 3);
    EXPECT_FALSE(session().running());
    EXPECT_EQ(f19()->focusWidget(), choice(1, SessionColumn::WinPattern));
    // Closed by the operator, the window stays for the row to be completed,
    // and the file is not touched.
    closeByHand();
    EXPECT_TRUE(f19()->isVisible());
    EXPECT_EQ(onDisk(), kEvening);

    pick(1, SessionColumn::WinPattern, "Any Two Lines");
    click("Command5");  // Add: a new row with nothing chosen but its win pattern
    ASSERT_EQ(rowsShown(), 4);
    click("Command2");
    EXPECT_EQ(lastMessage(), "One or more of the control fields are empty\r\nSession Manager will remove the line!");
    EXPECT_EQ(rowsShown(), 3);
    EXPECT_FALSE(session().running());
    closeByHand();
    EXPECT_FALSE(f19()->isVisible());
    EXPECT_EQ(onDisk(), QByteArray(kEvening).replace("75 Ball\r\nYes\r\nNo\r\n\r\n",
                                                     "90 Ball\r\nYes\r\nNo\r\nAny Two Lines\r\n"));
}

TEST_F(ManagerTest, SaveWritesTheFileAndTurnsGreen) {
    programme(kOneGame, 0);
    open();
    pick(0, SessionColumn::Voice, "Yes");
    EXPECT_TRUE(saveIsRed());
    click("Command5");  // a copy of nothing: Add makes an empty row ready
    pick(1, SessionColumn::GameType, "75 Ball");
    EXPECT_TRUE(ctl<platform::Button>(f19(), "Command1", 1)->isVisible());
    for (SessionColumn c : {SessionColumn::FullScreen, SessionColumn::Voice}) pick(1, c, "Yes");
    pick(1, SessionColumn::CallSpeed, "1.5");
    click("Command3");  // Save: the last row's reset is empty
    EXPECT_EQ(lastMessage(), "One or more of the control fields are empty\r\nSession Manager will remove the line!");
    EXPECT_EQ(rowsShown(), 1);
    EXPECT_FALSE(saveIsRed());
    EXPECT_EQ(onDisk(), QByteArray(kOneGame).replace("No\r\nNo\r\nAny", "No\r\nYes\r\nAny"));
    EXPECT_EQ(settings()->sessionGameCount, 0);

    click("Command5");  // the row comes back; Save keeps it this time
    pick(1, SessionColumn::Reset, "Yes");
    click("Command3");
    EXPECT_EQ(onDisk(), QByteArray(kOneGame).replace("No\r\nNo\r\nAny", "No\r\nYes\r\nAny") +
                            "75 Ball\r\nYes\r\nYes\r\nAny Line\r\n1.5\r\nYes\r\nFull Board\r\n");
    EXPECT_EQ(settings()->sessionGameCount, 1);
    EXPECT_FALSE(ctl<platform::Button>(f19(), "Command1", 1)->isVisible());
}

// The disk refuses: the operator is told which file, the file on disk is
// the old one, and the list stays unsaved (red) in the open window.
TEST_F(ManagerTest, ASaveTheDiskRefusesKeepsTheOldFileAndTheWindow) {
    programme(kEvening, 2);
    open();
    pick(0, SessionColumn::Voice, "Yes");
    ASSERT_TRUE(QDir(file("System")).mkdir("Smanager.txt.tmp"));
    click("Command3");
    EXPECT_TRUE(lastMessage().contains(file("System/Smanager.txt")) ||
                lastMessage().contains(QDir::toNativeSeparators(file("System/Smanager.txt"))))
        << lastMessage().toStdString();
    EXPECT_EQ(onDisk(), kEvening);
    EXPECT_TRUE(saveIsRed());
    // Closed by the operator meanwhile, it stays open with its changes.
    closeByHand();
    EXPECT_TRUE(f19()->isVisible());
    EXPECT_EQ(onDisk(), kEvening);

    ASSERT_TRUE(QDir(file("System")).rmdir("Smanager.txt.tmp"));
    closeByHand();
    EXPECT_FALSE(f19()->isVisible());
    EXPECT_EQ(onDisk(), QByteArray(kEvening).replace("No\r\nNo\r\nAny", "No\r\nYes\r\nAny"));
}

TEST_F(ManagerTest, ClosingWithChangesWritesThemAndWithoutWritesNothing) {
    programme(kEvening, 2);
    open();
    closeByHand();
    EXPECT_EQ(onDisk(), kEvening);

    open();
    click("Command4");  // Remove
    closeByHand();
    EXPECT_EQ(onDisk(), kEvening.left(kEvening.indexOf("90 Ball", 10)));
    EXPECT_EQ(settings()->sessionGameCount, 1);

    // The program ends with the window open and a change made: saved too.
    open();
    pick(0, SessionColumn::FullScreen, "Yes");
    closeProgram();
    EXPECT_TRUE(onDisk().startsWith("90 Ball\r\nYes\r\n"));
}
