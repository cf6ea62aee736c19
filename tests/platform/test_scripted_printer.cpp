// The tests' printer keeps one PDF per job handed over, with as many pages
// as were drawn, so the print windows' tests count what really printed.
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include "support/cups_server.h"
#include "support/scripted_services.h"

using tallyhall::testing::pdfPages;
using tallyhall::testing::pdfText;
using tallyhall::testing::ScriptedPrinter;

namespace {

// Records text onto a picture with a fixed 200x100 bounding rectangle. Ending the painter finishes
// the recording before the picture is returned.
QPicture word(const QString &text) {
    QPicture picture;
    picture.setBoundingRect(QRect(0, 0, 200, 100));
    QPainter p(&picture);
    p.drawText(QPointF(20, 50), text);
    p.end();
    return picture;
}

}  // namespace

TEST(ScriptedPrinter, EachJobHandedOverIsOnePdfOfItsPages) {
    QTemporaryDir dir;
    ScriptedPrinter printer(dir.path());
    QString error;
    const QRectF target(100, 100, 1200, 600);

    // Each begin and endDocument pair makes one job, and newPage inside it adds a page.
    ASSERT_TRUE(printer.begin(&error));
    printer.drawPicture(word("0001"), target);
    ASSERT_TRUE(printer.endDocument(&error)) << error.toStdString();

    ASSERT_TRUE(printer.begin(&error));
    printer.drawPicture(word("0013"), target);
    printer.newPage();
    printer.drawPicture(word("0025"), target);
    ASSERT_TRUE(printer.endDocument(&error)) << error.toStdString();

    ASSERT_EQ(printer.jobs.size(), 2u);
    EXPECT_EQ(printer.jobs[0].pages, 1);
    EXPECT_EQ(pdfPages(printer.jobs[0].file), 1);
    EXPECT_EQ(pdfText(printer.jobs[0].file).simplified(), "0001");
    // The printer keeps every target rectangle that drawPicture was given.
    EXPECT_EQ(printer.jobs[0].targets, std::vector<QRectF>{target});
    EXPECT_EQ(printer.jobs[1].pages, 2);
    EXPECT_EQ(pdfPages(printer.jobs[1].file), 2);
    EXPECT_EQ(pdfText(printer.jobs[1].file).simplified(), "0013 0025");
}

TEST(ScriptedPrinter, AJobNotHandedOverIsNotAJob) {
    QTemporaryDir dir;
    ScriptedPrinter printer(dir.path());
    QString error;

    // Begun and abandoned for another.
    ASSERT_TRUE(printer.begin(&error));
    printer.drawPicture(word("0001"), QRectF(0, 0, 100, 50));
    // Beginning again drops the unended job with its drawing, so the one job handed over has no
    // text.
    ASSERT_TRUE(printer.begin(&error));
    ASSERT_TRUE(printer.endDocument(&error));
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(pdfText(printer.jobs[0].file).simplified(), "");

    // Refused at the end.
    printer.takesJobs = false;
    ASSERT_TRUE(printer.begin(&error));
    // With takesJobs false the end fails, and neither a job nor a job2.pdf file is left behind.
    EXPECT_FALSE(printer.endDocument(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(printer.jobs.size(), 1u);
    EXPECT_FALSE(QFile::exists(dir.filePath("job2.pdf")));

    // Ended twice: the second end has no job.
    printer.takesJobs = true;
    ASSERT_TRUE(printer.begin(&error));
    ASSERT_TRUE(printer.endDocument(&error));
    // Once a job has ended, a second end has nothing to end, so it fails without adding a job.
    EXPECT_FALSE(printer.endDocument(&error));
    EXPECT_EQ(printer.jobs.size(), 2u);

    printer.available = false;
    // An unavailable printer fails at begin and leaves the job count as it was.
    EXPECT_FALSE(printer.begin(&error));
    EXPECT_EQ(printer.jobs.size(), 2u);
}
