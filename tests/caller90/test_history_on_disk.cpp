// The calls of a game reach the disk whatever happens to its history file
// while the game runs.
#include <QDir>
#include <QFile>
#include <functional>

#include "support/controls.h"
#include "support/test_app.h"

using namespace tallyhall;
using namespace tallyhall::testing;

namespace {

class HistoryOnDiskTest : public StartedAppTest {
protected:
    // notSaved builds the exact dialog text the tests expect: the message, a CRLF, and the file's
    // path in the app's backslash form.
    QString history() const { return file("System/NumStoreFile.txt"); }
    QString notSaved() const {
        return "This call could not be saved to the game's history file:\r\n" + app->path("\\System\\NumStoreFile.txt");
    }
    // The game a restart brings back.
    std::vector<int> restored() {
        // Dropping the app and starting again makes the game come back from disk, so the vector
        // shows only what was saved; order() is read from index 1 for count() entries.
        app.reset();
        EXPECT_TRUE(start());
        return {game90().order().begin() + 1, game90().order().begin() + 1 + game90().count()};
    }
};

}  // namespace

TEST_F(HistoryOnDiskTest, AFileDeletedOrReplacedMidGameGetsTheWholeGameBack) {
    struct Case {
        const char *what;
        std::function<void(const QString &)> change;
    };
    const Case cases[] = {
        {"deleted", [](const QString &p) { QFile::remove(p); }},
        {"an editor's save renamed over it",
         [](const QString &p) {
             QFile f(p + ".swp");
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(" 1 \r\n");
             f.close();
             QFile::rename(p + ".swp", p);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(start());
        call({5, 17});
        // The change lands between calls, so the call for 33 meets a missing file or one holding "
        // 1 ", and the file must then hold the whole game, not the replaced text.
        c.change(history());
        call({33});
        EXPECT_TRUE(svc.dialogs.shown.empty());
        EXPECT_EQ(read("System/NumStoreFile.txt"), " 5 \r\n 17 \r\n 33 \r\n");
        call({60});
        EXPECT_EQ(restored(), (std::vector<int>{5, 17, 33, 60}));
        // Removing the file leaves no history from this case for the next case's start().
        QFile::remove(history());
    }
}

TEST_F(HistoryOnDiskTest, ACallThatCannotBeSavedSaysSoAndTheNextThatCanSavesTheWholeGame) {
    call({5, 17});
    QFile::remove(history());
    // With a directory at the file's path every write fails, so each of the calls for 33 and 60
    // shows the dialog once.
    QDir().mkdir(history());  // nothing can be written where the file was
    call({33, 60});
    EXPECT_EQ(svc.dialogs.texts(), (QStringList{notSaved(), notSaved()}));
    // Text2 shows 4, one for each call, even though two of them were not saved.
    EXPECT_EQ(textBox(f1(), "Text2")->text(), "4");  // the game went on

    QDir().rmdir(history());
    call({80});
    // There is no third dialog, because once the directory is gone the call for 80 saves, and it
    // writes the two calls that failed as well.
    EXPECT_EQ(svc.dialogs.shown.size(), 2u);
    EXPECT_EQ(read("System/NumStoreFile.txt"), " 5 \r\n 17 \r\n 33 \r\n 60 \r\n 80 \r\n");
    EXPECT_EQ(restored(), (std::vector<int>{5, 17, 33, 60, 80}));
}
