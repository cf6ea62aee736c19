#pragma once
// The print windows as the operator meets them: opened from the callers,
// typed into by keys, printed with a click, and the pages that come out of
// the tests' printer read back.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include "cards/printed_page.h"
#include "support/test_app.h"

namespace tallyhall::testing {

class PrintTest : public StartedAppTest {
protected:
    // Clicks into the box, selects what it holds and types `text` key by
    // key, as the operator would.
    void typeInto(QLineEdit *box, const QString &text) {
        QWidget *window = box->window();
        QApplication::setActiveWindow(window);
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(window->focusWidget(), box) << box->objectName().toStdString() << " did not take the focus";
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        for (QChar ch : text) QTest::keyClicks(window->focusWidget(), QString(ch));
    }
    // Clears a box by keys.
    void clear(QLineEdit *box) {
        typeInto(box, {});
        QTest::keyClick(box->window()->focusWidget(), Qt::Key_Delete);
    }
    void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }

    // The page of a job as a person reads it.
    PrintedPage page(size_t job, printing::Sheet sheet) const {
        const PrintedJob &j = svc.printer.jobs.at(job);
        return PrintedPage(j.file, sheet, j.pageRect, j.targets.at(0), ScriptedPrinter::kDpi);
    }

    // What the store says a ticket page or a card shows.
    std::vector<QString> ticketSquares(int page) const {
        std::vector<QString> squares;
        const int first = printing::numbersOnPage(printing::Sheet::Tickets90, page).first;
        for (int t = first; t < first + printing::kTicketsPerPage; ++t)
            for (int p = 0; p < 27; ++p) {
                const int v = app->tickets().square(t, p);
                squares.push_back(v == 0 ? QString() : QString::number(v));
            }
        return squares;
    }
    std::vector<QString> cardSquares(int card) const {
        std::vector<QString> squares;
        const std::array<int, 25> values = printing::cardBySquare(app->cards(), card);
        for (int s = 1; s <= 25; ++s) squares.push_back(s == 13 ? QString() : QString::number(values[size_t(s - 1)]));
        return squares;
    }

    // Saves a picture for a person to look at, when TALLYHALL_SHOTS names a folder.
    static void keepShot(QWidget *w, const QString &name) {
        const QString folder = qEnvironmentVariable("TALLYHALL_SHOTS");
        if (!folder.isEmpty()) w->grab().save(QDir(folder).filePath(name));
    }
};

}  // namespace tallyhall::testing
