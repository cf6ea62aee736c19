/*
 * Drives a whole Application start against a scratch folder and checks what start-up writes, reads
 * and refuses. completeFolder lays out the System files of an earlier run, each failure case
 * spoils one of them, and expectFailure requires start to fail with the given number, show one
 * dialog naming the spoiled file, and leave every System file as a snapshot found it. Further
 * tests cover a first start, saving on close, the lock against a second copy, removal of stale
 * temporary files, and history lines cut short by a power cut.
 */
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <functional>

#include "cards/stores.h"
#include "core/log_capture.h"
#include "core/settings_file.h"
#include "core/startup_error.h"
#include "game/history_file.h"
#include "support/controls.h"
#include "support/test_app.h"

using namespace tallyhall;
using namespace tallyhall::testing;

namespace {

const QByteArray kDefaultSettings =
    " 0 \r\n 0 \r\n 1 \r\n 4 \r\n 4 \r\n-2147483648 \r\n 0 \r\n 0 \r\n 16777215 \r\n-2147483643 \r\n"
    "\r\n\r\n\r\n 50 \r\n 1 \r\n 0 \r\n 0 \r\n 5 \r\n 0 \r\n 100 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";

// After a first run: texts where the new file had numbers, and saved once.
const QByteArray kSavedSettings =
    " 0 \r\n0 \r\n 1 \r\n 4 \r\n 4 \r\n-2147483648 \r\n 0 \r\n 0 \r\n16777215 \r\n-2147483643 \r\n"
    "\r\n\r\n\r\n 50 \r\n 1 \r\n 1 \r\n 0 \r\n 5 \r\n 0 \r\n 100 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";

// Seven CR LF lines that a first start writes to Smanager.txt and completeFolder puts back.
const QByteArray kSession = "90 Ball\r\nNo\r\nNo\r\nAny Line\r\n4.0\r\nNo\r\nFull Board\r\n";
// Compared byte for byte, so the line holding one space and the padded column titles must come out
// exactly as here.
const QByteArray kLogHeader =
    "N Counter log\r\n \r\n"
    "Count          Number       1st number    2nd number    Date          Time   \r\n";

// Three CR LF lines with the number last and no line end after it; expectFailure adds a CR LF and
// the file's native path as a fourth line.
QString failureText(int error) {
    return "An unexpected error has been encountered.\r\nPlease try running the software in compatibility mode.\r\n"
           "Error " +
           QString::number(error);
}

// Swaps the 1-based line for value, giving back the CR that splitting on LF left on each piece;
// calls nest to change several lines at once.
QByteArray lineReplaced(const QByteArray &bytes, int line, const QByteArray &value) {
    QList<QByteArray> lines = bytes.split('\n');
    lines[line - 1] = value + "\r";
    return lines.join('\n');
}

class StartupTest : public AppTest {
protected:
    // Lists only files of System, folders excluded, with QDir::System adding entries such as
    // FIFOs; anything not a regular file is recorded by a placeholder, so comparing two snapshots
    // opens nothing that could block.
    QMap<QString, QByteArray> snapshot() const {
        QMap<QString, QByteArray> files;
        for (const QString &name : QDir(file(QStringLiteral("System"))).entryList(QDir::Files | QDir::System)) {
            const QString relative = QStringLiteral("System/") + name;
            // Never read a FIFO or a device a test put in a file's place.
            files[name] = QFileInfo(file(relative)).isFile() ? read(relative) : QByteArray("<not a file>");
        }
        return files;
    }

    // A complete folder from an earlier run.
    void completeFolder() {
        // A case may have left a folder where a file goes; QFile::remove fails on a folder, so it
        // is removed whole, letting a loop rebuild the set before each case.
        for (const char *name : {"Setuplog.txt", "Smanager.txt", "Ncounterlog.txt", "NumStoreFile.txt",
                                 "Num75StoreFile.txt", "Cardarray.txt", "Card75array.txt"}) {
            const QString path = file(QStringLiteral("System/") + QLatin1String(name));
            if (!QFile::remove(path)) QDir(path).removeRecursively();
        }
        write("System/Setuplog.txt", kSavedSettings);
        write("System/Smanager.txt", kSession);
        write("System/Ncounterlog.txt", kLogHeader);
        write("System/NumStoreFile.txt", "");
        write("System/Num75StoreFile.txt", "");
        // The two stores are copied from the source tree's data so start-up reads real ticket and
        // card stores; both histories start empty.
        for (const char *store : {"Cardarray.txt", "Card75array.txt"})
            QFile::copy(QStringLiteral(TALLYHALL_SOURCE_DATA "/System/") + QLatin1String(store),
                        file(QStringLiteral("System/") + QLatin1String(store)));
    }

    // Start-up fails with this error, says so once naming the file it
    // failed on, and writes nothing.
    void expectFailure(int error, const QString &relative) {
        // Taken before start, so any file start writes or leaves behind, a temporary one included,
        // shows up as a difference.
        const auto before = snapshot();
        // Clears earlier dialogs so the one-element list proves the message is shown exactly once.
        svc.dialogs.shown.clear();
        EXPECT_FALSE(start());
        EXPECT_EQ(app->failureNumber(), error);
        EXPECT_EQ(svc.dialogs.texts(),
                  QStringList{failureText(error) + "\r\n" + QDir::toNativeSeparators(file(relative))});
        // Destroying the application before the second snapshot makes anything written while it
        // shuts down count against the case too.
        app.reset();
        EXPECT_EQ(snapshot(), before);
    }
};

}  // namespace

TEST_F(StartupTest, FirstStartWritesTheDefaultFiles) {
    ASSERT_TRUE(start());
    EXPECT_EQ(read("System/Setuplog.txt"), kDefaultSettings);
    EXPECT_EQ(read("System/Smanager.txt"), kSession);
    EXPECT_EQ(read("System/Ncounterlog.txt"), kLogHeader);
    EXPECT_TRUE(exists("System/NumStoreFile.txt"));
    EXPECT_TRUE(exists("System/Num75StoreFile.txt"));
    EXPECT_TRUE(read("System/NumStoreFile.txt").isEmpty());
    EXPECT_TRUE(read("System/Num75StoreFile.txt").isEmpty());

    EXPECT_EQ(colourFromText(settings()->boardFontColour), 16777215);
    EXPECT_EQ(settings()->callSpeed90, 4.0f);
    EXPECT_EQ(game90().options().callIntervalMs, 4000);
    EXPECT_EQ(textBox(f1(), "Text3")->text(), "4");
    EXPECT_EQ(settings()->gameCounter, 0);
    EXPECT_TRUE(f1()->isVisible());
    EXPECT_FALSE(app->window(Role::Caller75)->isVisible());
    EXPECT_FALSE(app->tickets().empty());
    EXPECT_FALSE(app->cards().empty());
    EXPECT_TRUE(svc.dialogs.shown.empty());
    EXPECT_FALSE(app->window(Role::Splash)->isVisible());  // the splash has gone
}

TEST_F(StartupTest, NormalCloseSavesTheSettingsAsTexts) {
    ASSERT_TRUE(start());
    bool finished = false;
    QObject::connect(app.get(), &Application::finished, [&] { finished = true; });
    closeProgram();
    EXPECT_TRUE(finished);
    EXPECT_EQ(read("System/Setuplog.txt"), kSavedSettings);
    EXPECT_FALSE(exists("System/Setuplog.txt.tmp"));
}

TEST_F(StartupTest, ExitItemSavesTheSameSettingsAndEnds) {
    ASSERT_TRUE(start());
    listBox(f1(), "List1")->choose(6);  // "Exit"
    EXPECT_TRUE(app->ended());
    EXPECT_EQ(read("System/Setuplog.txt"), kSavedSettings);
}

TEST_F(StartupTest, SavedSettingsComeBack) {
    write("System/Setuplog.txt",
          lineReplaced(lineReplaced(lineReplaced(kSavedSettings, 4, " 1.5 "), 21, " 99999 "), 22, " 1 "));
    ASSERT_TRUE(start());
    EXPECT_EQ(textBox(f1(), "Text3")->text(), "1.5");
    EXPECT_EQ(game90().options().callIntervalMs, 1500);
    EXPECT_EQ(settings()->gameCounter, 99999);
    EXPECT_EQ(checkBox(app->window(Role::Settings), "Check4")->value(), 1);
    closeProgram();
    const QList<QByteArray> lines = read("System/Setuplog.txt").split('\n');
    EXPECT_EQ(lines[3], " 1.5 \r");
    EXPECT_EQ(lines[20], " 99999 \r");
}

TEST_F(StartupTest, StartAs75ShowsOnlyThe75BallWindowButRestoresThe90BallGame) {
    write("System/Setuplog.txt", lineReplaced(kSavedSettings, 1, " 1 "));
    write("System/NumStoreFile.txt", " 5 \r\n 17 \r\n");
    ASSERT_TRUE(start());
    EXPECT_TRUE(app->window(Role::Caller75)->isVisible());
    EXPECT_FALSE(f1()->isVisible());
    EXPECT_EQ(game90().count(), 2);
    EXPECT_FALSE(picture(f1(), "Picture1", 17)->isHidden());
}

TEST_F(StartupTest, AnUnknownStartWindowOpensThe90BallWindow) {
    // A value of 2, neither the 0 of the defaults nor the 1 above, falls back to the 90-ball
    // window.
    write("System/Setuplog.txt", lineReplaced(kSavedSettings, 1, " 2 "));
    ASSERT_TRUE(start());
    EXPECT_TRUE(f1()->isVisible());
}

TEST_F(StartupTest, FailuresShowTheMessageNamingTheFileAndWriteNothing) {
    struct Case {
        const char *what;
        std::function<void(StartupTest &)> spoil;
        int error;
        const char *file;
    };
    const QByteArray settings = kSavedSettings;
    const char *const kSettingsFile = "System/Setuplog.txt";
    const Case cases[] = {
        {"settings cut short", [&](StartupTest &t) { t.write("System/Setuplog.txt", settings.left(60)); }, 62,
         kSettingsFile},
        {"speed of 1 s", [&](StartupTest &t) { t.write("System/Setuplog.txt", lineReplaced(settings, 4, " 1 ")); }, 380,
         kSettingsFile},
        {"speed of 11 s", [&](StartupTest &t) { t.write("System/Setuplog.txt", lineReplaced(settings, 5, " 11 ")); },
         380, kSettingsFile},
        {"text in a number line",
         [&](StartupTest &t) { t.write("System/Setuplog.txt", lineReplaced(settings, 3, "on")); }, 13, kSettingsFile},
        {"ticket store short", [&](StartupTest &t) { t.write("System/Cardarray.txt", "1,2,3\r\n"); }, 62,
         "System/Cardarray.txt"},
        {"ticket store with a word",
         [&](StartupTest &t) {
             QByteArray b = t.read("System/Cardarray.txt");
             // Putting a letter in the first byte makes the first field a word, which fails like
             // text in a number line.
             b.replace(0, 1, "x");
             t.write("System/Cardarray.txt", b);
         },
         13, "System/Cardarray.txt"},
        {"ticket store missing", [&](StartupTest &t) { QFile::remove(t.file("System/Cardarray.txt")); }, 53,
         "System/Cardarray.txt"},
        {"card store too long",
         [&](StartupTest &t) { t.write("System/Card75array.txt", t.read("System/Card75array.txt") + "1,2\r\n"); }, 9,
         "System/Card75array.txt"},
        {"card store empty", [&](StartupTest &t) { t.write("System/Card75array.txt", ""); }, 62,
         "System/Card75array.txt"},
        {"history above 90", [&](StartupTest &t) { t.write("System/NumStoreFile.txt", " 5 \r\n 91 \r\n"); }, 9,
         "System/NumStoreFile.txt"},
        {"history below 0", [&](StartupTest &t) { t.write("System/NumStoreFile.txt", "-3 \r\n"); }, 9,
         "System/NumStoreFile.txt"},
        {"history with a 0", [&](StartupTest &t) { t.write("System/NumStoreFile.txt", " 5 \r\n 0 \r\n"); }, 9,
         "System/NumStoreFile.txt"},
        {"history with a repeat", [&](StartupTest &t) { t.write("System/NumStoreFile.txt", " 5 \r\n 17 \r\n 5 \r\n"); },
         9, "System/NumStoreFile.txt"},
        {"history word", [&](StartupTest &t) { t.write("System/NumStoreFile.txt", " 5 \r\nseven\r\n"); }, 13,
         "System/NumStoreFile.txt"},
        {"history of 91 numbers",
         [&](StartupTest &t) {
             QByteArray b;
             // i % 90 + 1 runs 1 to 90 and then 1 again, so the 91st line also repeats the first.
             for (int i = 0; i < 91; ++i) b += historyLine(i % 90 + 1);
             t.write("System/NumStoreFile.txt", b);
         },
         9, "System/NumStoreFile.txt"},
        {"75-ball history with a repeat",
         [&](StartupTest &t) { t.write("System/Num75StoreFile.txt", " 5 \r\n 5 \r\n"); }, 9,
         "System/Num75StoreFile.txt"},
        {"blue balls missing",
         [&](StartupTest &t) { t.write("System/Setuplog.txt", lineReplaced(settings, 15, " 2 ")); }, 53,
         "System/Ball Set/Blue set/1.bmp"},
        {"settings cannot be created",
         [&](StartupTest &t) {
             // With Setuplog.txt gone start must write a new one, and a folder at its temporary
             // path makes that fail; the message names the final file, not the temporary one.
             QFile::remove(t.file("System/Setuplog.txt"));
             QDir(t.root()).mkpath("System/Setuplog.txt.tmp");
         },
         75, "System/Setuplog.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh set so the spoiling of one does not reach the next.
        completeFolder();
        c.spoil(*this);
        expectFailure(c.error, QLatin1String(c.file));
        // A folder left at the temporary path would otherwise carry into later cases and teardown.
        QDir(file("System/Setuplog.txt.tmp")).removeRecursively();
    }
}

TEST_F(StartupTest, OnlyRegularFilesOfASaneSizeAreRead) {
    struct Case {
        const char *file;
        const char *what;
        std::function<void(const QString &)> putInPlace;
        int error;
    };
    // Each maker puts something other than a regular file at the path: a folder, a FIFO, or a
    // symbolic link to the /dev/full device.
    const auto folder = [](const QString &p) { QDir().mkdir(p); };
    const auto fifo = [](const QString &p) { ::mkfifo(QFile::encodeName(p).constData(), 0644); };
    const auto device = [](const QString &p) { QFile::link("/dev/full", p); };
    // Returns a maker that grows the existing file with zero bytes to the given size, one byte
    // past the file's limit in the cases below.
    const auto padded = [](qint64 bytes) {
        return [bytes](const QString &p) {
            QFile f(p);
            ASSERT_TRUE(f.open(QIODevice::Append));
            ASSERT_TRUE(f.resize(bytes));  // blank (zero) bytes after what is there
        };
    };
    const Case cases[] = {
        {"Setuplog.txt", "a folder", folder, 75},
        {"Setuplog.txt", "a FIFO", fifo, 75},
        {"Setuplog.txt", "a device", device, 75},
        {"Setuplog.txt", "blank lines past the limit",
         [](const QString &p) {
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::Append));
             // Adding as many LFs as the limit allows on top of the bytes already there takes the
             // file past its limit with nothing but blank lines.
             f.write(QByteArray(kSettingsFileMaxBytes, '\n'));
         },
         7},
        {"NumStoreFile.txt", "a device", device, 75},
        {"NumStoreFile.txt", "a FIFO", fifo, 75},
        {"NumStoreFile.txt", "a folder", folder, 75},
        {"NumStoreFile.txt", "past the limit", padded(kHistoryFileMaxBytes + 1), 7},
        {"Num75StoreFile.txt", "a FIFO", fifo, 75},
        {"Num75StoreFile.txt", "a device", device, 75},
        {"Cardarray.txt", "a FIFO", fifo, 75},
        {"Card75array.txt", "past the limit", padded(kStoreFileMaxBytes + 1), 7},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.file) + " is " + c.what);
        completeFolder();
        const QString path = file(QStringLiteral("System/") + QLatin1String(c.file));
        // Only the size cases grow the file in place; the others remove it first so the folder,
        // FIFO or link can be made at its path.
        if (!QString(c.what).contains("past")) QFile::remove(path);
        c.putInPlace(path);
        expectFailure(c.error, QStringLiteral("System/") + QLatin1String(c.file));  // nothing blocks on a FIFO
    }
}

TEST_F(StartupTest, MissingSystemFolderFailsAndCreatesNothing) {
    QDir(file("System")).removeRecursively();
    // With no file to name, the message stays at three lines, and start must not create the folder
    // either.
    EXPECT_FALSE(start());
    EXPECT_EQ(app->failureNumber(), 76);
    // A folder, not a file: the message keeps its three lines.
    EXPECT_EQ(svc.dialogs.texts(), QStringList{"An unexpected error has been encountered.\r\n"
                                               "Please try running the software in compatibility mode.\r\nError 76"});
    EXPECT_FALSE(QDir(file("System")).exists());
}

TEST(StartupFailureText, AFileIsNamedOnALineOfItsOwn) {
    const QString threeLines = failureText(62);
    // No file and an empty file name both give the bare three lines; a path is added as a fourth
    // line in native separators.
    EXPECT_EQ(startupFailureText(62), threeLines);
    EXPECT_EQ(startupFailureText(62, QString()), threeLines);
    EXPECT_EQ(startupFailureText(62, QStringLiteral("/halls/main/System/Setuplog.txt")),
              threeLines + "\r\n" + QDir::toNativeSeparators(QStringLiteral("/halls/main/System/Setuplog.txt")));
}

// A history line cut off by a power cut before its CR LF: the game comes back
// without it, the file is written again without it, and the log says so.
TEST_F(StartupTest, ALastHistoryLineCutShortIsDroppedAtStartUp) {
    struct Case {
        const char *file;
        std::function<int(StartupTest &)> count;
        std::function<bool(StartupTest &, int)> lit;
    };
    // Each case supplies how to count a game's balls and whether a ball is shown lit, so the same
    // steps check both histories.
    const Case cases[] = {
        {"NumStoreFile.txt", [](StartupTest &t) { return int(t.game90().count()); },
         [](StartupTest &t, int n) { return !picture(t.f1(), "Picture1", n)->isHidden(); }},
        {"Num75StoreFile.txt", [](StartupTest &t) { return int(t.game75().count()); },
         [](StartupTest &t, int n) { return !picture(t.app->window(Role::Caller75), "Picture2", n)->isHidden(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        completeFolder();
        const QString relative = QStringLiteral("System/") + QLatin1String(c.file);
        write(relative, " 5 \r\n 17 \r\n 6");  // " 64 \r\n" cut short
        LogCapture log("tallyhall.game");
        ASSERT_TRUE(start());
        EXPECT_TRUE(svc.dialogs.shown.empty());
        EXPECT_EQ(c.count(*this), 2);
        EXPECT_TRUE(c.lit(*this, 17));
        // The cut value is neither taken as 6 nor completed to 64.
        EXPECT_FALSE(c.lit(*this, 6));
        EXPECT_FALSE(c.lit(*this, 64));
        // The file is written again holding only its complete lines.
        EXPECT_EQ(read(relative), " 5 \r\n 17 \r\n");
        ASSERT_EQ(log.warnings.size(), 1);
        EXPECT_EQ(log.warnings[0], QStringLiteral("%1 ended in a line cut short before its line end, \" 6\": "
                                                  "left out of the game and the file written again without it")
                                       .arg(QDir::toNativeSeparators(file(relative))));
        // The application ends before the next case rebuilds the folder, so the second start
        // begins clean.
        app.reset();
    }
}

TEST_F(StartupTest, StoresAreReadOncePerRun) {
    ASSERT_TRUE(start());
    // Two square values read at start serve as a sample; the same sum after the store is deleted
    // and the sheet reloaded shows nothing was read again.
    const int first = app->tickets().square(1, 0) + app->tickets().square(1, 1);
    QFile::remove(file("System/Cardarray.txt"));
    app->unload(Role::TicketSheet);
    app->window(Role::TicketSheet);  // loading the sheet again reads nothing
    EXPECT_EQ(app->tickets().square(1, 0) + app->tickets().square(1, 1), first);
    EXPECT_FALSE(app->window(Role::Splash)->isVisible());
}

TEST_F(StartupTest, FolderNamesMatchWhateverTheirCase) {
    ASSERT_TRUE(start());
    QDir(root()).mkpath("System/Sound/Male");
    // Paths with backslashes and any letter case resolve to the folders and files as they exist on
    // disk.
    EXPECT_EQ(app->path("\\System\\Sound\\male\\7.wav"), file("System/Sound/Male/7.wav"));
    EXPECT_EQ(app->path("\\system\\setuplog.TXT"), file("System/Setuplog.txt"));
}

TEST_F(StartupTest, ASecondCopyOnTheSameFolderSaysSoAndTouchesNothing) {
    ASSERT_TRUE(start({5}));
    // The first copy is in the middle of a save.
    write("System/Setuplog.txt.tmp", "half");
    // The half-written temporary file is part of the snapshot: the second copy must not remove it
    // as stale, as a first start otherwise does.
    const auto before = snapshot();

    Application second(root());
    second.start();
    EXPECT_FALSE(second.startedOk());
    EXPECT_EQ(svc.dialogs.texts(), QStringList{"Tallyhall is already running from this folder."});
    EXPECT_EQ(snapshot(), before);

    button(f1(), "Start")->click();  // the first copy plays on
    // The first copy still writes its history after the refusal.
    EXPECT_EQ(read("System/NumStoreFile.txt"), " 5 \r\n");
}

TEST_F(StartupTest, TheLockOfACopyThatDiedIsTakenOver) {
    // A lock file left behind by a process that no longer exists.
    write("System/Tallyhall.lock", "2147483646\ntallyhall\n\n");
    ASSERT_TRUE(start());
    EXPECT_TRUE(svc.dialogs.shown.empty());
    app.reset();
    EXPECT_FALSE(exists("System/Tallyhall.lock"));  // released at the end of the run
}

TEST_F(StartupTest, OnlyItsOwnStaleTemporaryFilesAreRemoved) {
    // Only the temporary files of Setuplog, NumStoreFile and Smanager inside System are removed;
    // notes.tmp, Cardarray.txt.tmp and a Setuplog.txt.tmp outside System stay.
    for (const char *name :
         {"Setuplog.txt.tmp", "NumStoreFile.txt.tmp", "Smanager.txt.tmp", "notes.tmp", "Cardarray.txt.tmp"})
        write(QStringLiteral("System/") + QLatin1String(name), "left behind");
    write("Setuplog.txt.tmp", "not in System");
    ASSERT_TRUE(start());
    for (const char *gone : {"Setuplog.txt.tmp", "NumStoreFile.txt.tmp", "Smanager.txt.tmp"})
        EXPECT_FALSE(exists(QStringLiteral("System/") + QLatin1String(gone))) << gone;
    for (const char *kept : {"System/notes.tmp", "System/Cardarray.txt.tmp", "Setuplog.txt.tmp"})
        EXPECT_TRUE(exists(QLatin1String(kept))) << kept;
}

TEST_F(StartupTest, AFailedSaveNamesTheFileItFailedOn) {
    ASSERT_TRUE(start());
    // The close fails on this temporary path; the dialog names it, then ": " and a reason the test
    // does not pin down.
    QDir(root()).mkpath("System/Setuplog.txt.tmp");  // the temporary file cannot be written
    closeProgram();
    ASSERT_EQ(svc.dialogs.shown.size(), 1u);
    const QString text = svc.dialogs.shown[0].text;
    EXPECT_TRUE(text.startsWith("The settings could not be saved:\r\n" +
                                QDir::toNativeSeparators(file("System/Setuplog.txt.tmp")) + ": "))
        << text.toStdString();
}

// A take-back cut off by a power cut leaves its half-written temporary file
// beside the untouched game: the next start brings back the game as it was
// before the take-back, and the half file goes.
TEST_F(StartupTest, ATakeBackCutOffLeavesTheGameAsItWas) {
    // The game before the take-back holds 5, 17 and 70; the temporary file holds a shorter,
    // cut-off list that start must discard rather than use.
    write("System/Num75StoreFile.txt", " 5 \r\n 17 \r\n 70 \r\n");
    write("System/Num75StoreFile.txt.tmp", " 5 \r\n 1");
    ASSERT_TRUE(start());
    EXPECT_EQ(game75().count(), 3);
    EXPECT_EQ(game75().current(), 70);
    EXPECT_EQ(read("System/Num75StoreFile.txt"), " 5 \r\n 17 \r\n 70 \r\n");
    EXPECT_FALSE(exists("System/Num75StoreFile.txt.tmp"));
}
