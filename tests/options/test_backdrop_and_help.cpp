// The backdrop with its game counter, choosing its picture, and the help
// window with the operator's manual.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>

#include "core/tool_windows.h"
#include "options/options_fixture.h"

namespace tallyhall::testing {
namespace {

class BackdropTest : public OptionsTest {
public:
    QWidget *f10() { return win(Role::Backdrop); }
    // The backdrop as the screen shows it, once `at` shows `colour`: the
    // picture is read beside the window thread, and the colour shows until
    // it comes. A picture that never comes fails the test's own check.
    QImage shownWhen(QPoint at, const QColor &colour) {
        QImage screen;
        (void)QTest::qWaitFor(
            [&] {
                QCoreApplication::processEvents();
                screen = f10()->grab().toImage();
                return screen.pixelColor(at) == colour;
            },
            10000);
        return screen;
    }
};

TEST_F(BackdropTest, TheGameNumberShowsInSixDigits) {
    openSettings();
    const std::pair<const char *, const char *> cases[] = {
        {"0", "000000"}, {"7", "000007"}, {"99999", "099999"}, {"123456", "123456"}};
    for (const auto &[typed, shown] : cases) {
        typeInto(textBox(f16(), "Text11"), QString::fromLatin1(typed));
        EXPECT_EQ(label(f10(), "Label1")->text(), shown) << typed;
    }
}

TEST_F(BackdropTest, APictureOfAnyShapeIsStretchedToFillTheScreen) {
    // Left half red, right half blue, in a picture far from the screen's shape.
    QImage img(40, 300, QImage::Format_RGB32);
    img.fill(Qt::red);
    for (int y = 0; y < 300; ++y)
        for (int x = 20; x < 40; ++x) img.setPixel(x, y, qRgb(0, 0, 255));
    ASSERT_TRUE(img.save(file("System/backdrop.jpg"), "PNG"));
    restart();
    EXPECT_EQ(f10()->geometry(), svc.screens.primaryRect);
    const QImage screen = shownWhen({3, 3}, Qt::red);
    ASSERT_EQ(screen.size(), QSize(1920, 1080));
    EXPECT_EQ(screen.pixelColor(3, 3), QColor(Qt::red));
    EXPECT_EQ(screen.pixelColor(800, 500), QColor(Qt::red));
    EXPECT_EQ(screen.pixelColor(1120, 500), QColor(Qt::blue));
    EXPECT_EQ(screen.pixelColor(1916, 1076), QColor(Qt::blue));
}

TEST_F(BackdropTest, NotInUseItKeepsItsDesignedSizeAndPlainColour) {
    openSettings();
    click(checkBox(f16(), "Check5"));
    restart();
    EXPECT_EQ(f10()->size(), QSize(640, 480));
    EXPECT_EQ(label(f10(), "Label1")->text(), "000000");
    EXPECT_EQ(shownWhen({300, 10}, Qt::black).pixelColor(300, 10),
              QColor(Qt::black));  // backdropColour 0 of a new file
}

TEST_F(BackdropTest, AChosenPictureIsCopiedShownAndKept) {
    const QByteArray chosen = png({64, 48}, QColor(0, 160, 0));
    write("chosen.png", chosen);
    // Calling automatically, with the board on the screen, as a hall plays.
    typeKey(f1(), Qt::Key_F);
    ASSERT_TRUE(timer(f1(), "Timer1")->enabled());
    openSettings();
    svc.dialogs.files = {file("chosen.png")};
    click(button(f16(), "Command4"));
    EXPECT_EQ(svc.dialogs.fileTitles, QStringList{"Select a Picture..."});
    EXPECT_TRUE(svc.dialogs.texts().isEmpty());
    EXPECT_FALSE(timer(f1(), "Timer1")->enabled());
    EXPECT_TRUE(button(f1(), "Command4")->isVisibleTo(f1()));
    EXPECT_EQ(read("System/backdrop.jpg"), chosen);
    EXPECT_EQ(settings()->backdropActive, 1);
    EXPECT_FALSE(picture(f16(), "Image1")->image().isNull());
    EXPECT_EQ(shownWhen({500, 500}, QColor(0, 160, 0)).pixelColor(500, 500), QColor(0, 160, 0));

    restart();
    EXPECT_EQ(shownWhen({500, 500}, QColor(0, 160, 0)).pixelColor(500, 500), QColor(0, 160, 0));
}

TEST_F(BackdropTest, WhatIsNoPictureIsToldAndChangesNothing) {
    const QByteArray old = png({8, 8}, Qt::yellow);
    write("System/backdrop.jpg", old);
    write("notes.txt", "a text file\r\n");
    ASSERT_TRUE(QDir(root()).mkdir(QStringLiteral("folder.jpg")));
    openSettings();
    svc.dialogs.files = {file("notes.txt"), file("folder.jpg"), std::nullopt};
    for (int i = 0; i < 3; ++i) click(button(f16(), "Command4"));
    ASSERT_EQ(svc.dialogs.texts().size(), 2);  // none for the cancelled dialog
    EXPECT_TRUE(svc.dialogs.texts()[0].startsWith("This file is not a picture"))
        << svc.dialogs.texts()[0].toStdString();
    EXPECT_TRUE(svc.dialogs.texts()[1].startsWith("This file cannot be read")) << svc.dialogs.texts()[1].toStdString();
    EXPECT_EQ(read("System/backdrop.jpg"), old);
    EXPECT_EQ(shownWhen({500, 500}, Qt::yellow).pixelColor(500, 500), QColor(Qt::yellow));
}

// A pipe in the picture's place (a hand-made folder) must not hold the
// start, the Settings window's preview or the end of the run.
TEST_F(BackdropTest, APipeInThePicturesPlaceLeavesThePlainColour) {
    QFile::remove(file("System/backdrop.jpg"));
    ASSERT_EQ(::mkfifo(file("System/backdrop.jpg").toLocal8Bit().constData(), 0600), 0);
    restart();
    EXPECT_EQ(shownWhen({500, 500}, Qt::black).pixelColor(500, 500), QColor(Qt::black));
    openSettings();
    EXPECT_TRUE(picture(f16(), "Image1")->image().isNull());
    restart();
}

// ---- The splash

// The longest caption the loading gives it still fits the window.
TEST_F(OptionsTest, TheSplashHoldsItsLongestCaption) {
    auto *splash = dynamic_cast<Splash *>(win(Role::Splash));
    ASSERT_TRUE(splash);
    splash->startOver();
    for (int i = 0; i < 8; ++i) splash->addDot();  // one for each point the stores mark
    const platform::Label *caption = label(win(Role::Splash), "Label1");
    EXPECT_EQ(caption->text(), "Loading.........");
    EXPECT_LE(caption->x() + caption->fontMetrics().horizontalAdvance(caption->text()), win(Role::Splash)->width());
}

// ---- Help

class HelpTest : public OptionsTest {
public:
    void SetUp() override {
        OptionsTest::SetUp();
        // The manual as it is written, not as the last build copied it.
        QDir docs(QStringLiteral(TALLYHALL_SOURCE_DATA "/Docs"));
        QDir(root()).mkpath(QStringLiteral("Docs/images"));
        for (const QString &name : docs.entryList(QDir::Files)) {
            QFile::remove(file(QStringLiteral("Docs/") + name));
            QFile::copy(docs.filePath(name), file(QStringLiteral("Docs/") + name));
        }
        QDir images(docs.filePath(QStringLiteral("images")));
        for (const QString &name : images.entryList(QDir::Files)) {
            QFile::remove(file(QStringLiteral("Docs/images/") + name));
            QFile::copy(images.filePath(name), file(QStringLiteral("Docs/images/") + name));
        }
    }
    QWidget *f4() { return win(Role::Help); }
    QTextBrowser *browser() { return ctl<QTextBrowser>(f4(), "WebBrowser1"); }
};

TEST_F(HelpTest, TheHelpMenuOfEitherCallerShowsTheManual) {
    menuItem(f1(), "help")->trigger();
    ASSERT_TRUE(f4()->isVisible());
    EXPECT_EQ(f4()->windowTitle(), "Help");
    EXPECT_TRUE(browser()->toPlainText().contains("first evening", Qt::CaseInsensitive));
    f4()->hide();
    menuItem(f1(), "sevenTfive")->trigger();
    menuItem(f5(), "help")->trigger();
    EXPECT_TRUE(f4()->isVisible());
}

// Every picture the manual shows is shipped beside it, a real picture: a
// name mistyped or a picture not taken shows as a broken box in the window.
TEST_F(HelpTest, EveryPictureTheManualShowsIsThere) {
    QFile page(QStringLiteral(TALLYHALL_SOURCE_DATA "/Docs/HelpV2.htm"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromLatin1(page.readAll());
    static const QRegularExpression img(QStringLiteral("<img src=\"([^\"]+)\""));
    int shown = 0;
    for (auto it = img.globalMatch(html); it.hasNext(); ++shown) {
        const QString src = it.next().captured(1);
        SCOPED_TRACE(src.toStdString());
        EXPECT_FALSE(QImage(file(QStringLiteral("Docs/") + src)).isNull());
    }
    EXPECT_GT(shown, 0);
    menuItem(f1(), "help")->trigger();
    EXPECT_TRUE(browser()->toHtml().contains(QStringLiteral("images/dotmatrix.png")));
}

TEST_F(HelpTest, TheBrowserFollowsTheWindowsSize) {
    menuItem(f1(), "help")->trigger();
    f4()->resize(700, 500);
    EXPECT_EQ(browser()->size(), QSize(700 - 5, 500 - 5));  // 80 twips less each way
}

TEST_F(HelpTest, ASwitchOfGamesHidesItAndMinimisingTheCallerClosesIt) {
    menuItem(f1(), "help")->trigger();
    menuItem(f1(), "sevenTfive")->trigger();
    EXPECT_FALSE(f4()->isVisible());
    menuItem(f5(), "help")->trigger();
    ASSERT_TRUE(f4()->isVisible());
    f5()->setWindowState(Qt::WindowMinimized);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(app->loadedWindow(Role::Help), nullptr);
}

// A page that is gone, a folder in its place or a file far too large for a
// manual: the window says so at once instead of showing nothing or holding
// the program while it reads.
TEST_F(HelpTest, APageThatCannotBeReadIsToldInTheWindow) {
    const std::pair<const char *, std::function<void(HelpTest &)>> cases[] = {
        {"missing", [](HelpTest &t) { QFile::remove(t.file("Docs/HelpV2.htm")); }},
        {"a folder", [](HelpTest &t) { ASSERT_TRUE(QDir(t.root()).mkpath("Docs/HelpV2.htm")); }},
        {"100 MB",
         [](HelpTest &t) {
             QFile big(t.file("Docs/HelpV2.htm"));
             ASSERT_TRUE(big.open(QIODevice::WriteOnly));
             ASSERT_TRUE(big.resize(qint64(100) * 1024 * 1024));
         }},
    };
    for (const auto &[what, spoil] : cases) {
        SCOPED_TRACE(what);
        app->unload(Role::Help);
        QFile::remove(file("Docs/HelpV2.htm"));
        QDir(file("Docs/HelpV2.htm")).removeRecursively();
        spoil(*this);
        menuItem(f1(), "help")->trigger();
        ASSERT_TRUE(f4()->isVisible());
        const QString shown = browser()->toPlainText();
        EXPECT_TRUE(shown.contains("The help page cannot be shown")) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(file("Docs/HelpV2.htm")))) << shown.toStdString();
    }
}

// Every picture the manual shows is there, and every link inside it leads
// somewhere.
TEST_F(HelpTest, EveryPictureAndEveryLinkOfTheManualIsThere) {
    const QByteArray html = read("Docs/HelpV2.htm");
    ASSERT_FALSE(html.isEmpty());
    const QString page = QString::fromUtf8(html);
    QStringList names;
    for (const auto &m : QRegularExpression(QStringLiteral("(?:id|name)=\"([^\"]+)\"")).globalMatch(page))
        names << m.captured(1);
    int pictures = 0;
    for (const auto &m : QRegularExpression(QStringLiteral("<img [^>]*src=\"([^\"]+)\"")).globalMatch(page)) {
        ++pictures;
        const QImage img(file(QStringLiteral("Docs/") + m.captured(1)));
        EXPECT_FALSE(img.isNull()) << m.captured(1).toStdString();
    }
    EXPECT_GT(pictures, 0);
    for (const auto &m : QRegularExpression(QStringLiteral("href=\"#([^\"]+)\"")).globalMatch(page))
        EXPECT_TRUE(names.contains(m.captured(1))) << "#" << m.captured(1).toStdString();
    // The browser itself finds them: a picture it cannot load is an empty one.
    menuItem(f1(), "help")->trigger();
    for (const auto &m : QRegularExpression(QStringLiteral("<img [^>]*src=\"([^\"]+)\"")).globalMatch(page)) {
        const QVariant r = browser()->document()->resource(QTextDocument::ImageResource, QUrl(m.captured(1)));
        const QVariant loaded =
            r.isValid() ? r : browser()->loadResource(QTextDocument::ImageResource, QUrl(m.captured(1)));
        EXPECT_TRUE(loaded.isValid()) << m.captured(1).toStdString();
    }
}

}  // namespace
}  // namespace tallyhall::testing
