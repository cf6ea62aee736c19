#pragma once
// The program started on a fresh folder, with the Settings window opened the
// way the operator opens it: the caller's Options menu, then "Settings".
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QTest>

#include "support/test_app.h"

namespace tallyhall::testing {

// A picture file's bytes: a PNG of one colour.
inline QByteArray pngBytes(QSize size, QColor colour) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return bytes;
}

class OptionsTest : public StartedAppTest {
public:
    // The program folder as the build assembles it: the backdrop picture
    // and the manual with its pictures.
    void SetUp() override {
        AppTest::SetUp();
        copyShipped(QStringLiteral("System"), {QStringLiteral("backdrop.jpg")});
        copyShipped(QStringLiteral("System/Ball Set/Blue set"), {});
        copyShipped(QStringLiteral("Docs"), {});
        copyShipped(QStringLiteral("Docs/images"), {});
        ASSERT_TRUE(start());
    }
    void copyShipped(const QString &folder, const QStringList &names) {
        const QDir from(QStringLiteral(TALLYHALL_BUILT_APP_DIR "/") + folder);
        QDir(root()).mkpath(folder);
        for (const QString &name : names.isEmpty() ? from.entryList(QDir::Files) : names)
            QFile::copy(from.filePath(name), file(folder + QLatin1Char('/') + name));
    }

    QWidget *f16() { return win(Role::Settings); }

    // A click on an item of a caller's option list, opened from its menu.
    void chooseOption(QWidget *caller, const QString &item) {
        menuItem(caller, "options")->trigger();
        platform::ListBox *list = listBox(caller, "List1");
        ASSERT_TRUE(list->isVisible());
        const QList<QListWidgetItem *> found = list->findItems(item, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << item.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
    }

    // Opens the Settings window from the 90-ball caller.
    void openSettings() {
        chooseOption(f1(), QStringLiteral("Settings"));
        ASSERT_TRUE(f16()->isVisible());
        QApplication::setActiveWindow(f16());
    }

    // The operator clicks a control.
    static void click(QWidget *w) {
        ASSERT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    }

    // The operator selects all of a box's text and types over it.
    static void typeInto(QLineEdit *box, const QString &text) {
        box->setFocus();
        box->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, text);
    }

    // Closes the program as the operator does and starts it again on the
    // same folder.
    void restart() {
        closeProgram();
        app.reset();
        ASSERT_TRUE(start());
    }

    static QByteArray png(QSize size, QColor colour) { return pngBytes(size, colour); }
};

}  // namespace tallyhall::testing
