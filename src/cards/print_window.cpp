/*
 * Implements the shared base of the print windows: it builds the control panel, keeps the size box
 * and the Settings print size in step, and prints a plan page by page. useSizeBox binds one size
 * box; typing goes through sizeTyped into Settings, whose changed signal reaches followSize in
 * every window. print turns each page into a Sequence step, drops the operator's input until the
 * run ends, and cancels on the first page that fails. SharpPicture paints through its stored
 * function on every paint event.
 */
#include "cards/print_window.h"

#include <QEvent>
#include <QLoggingCategory>
#include <QPainter>
#include <cmath>
#include <memory>

#include "art/win_check.h"
#include "cards/card_art.h"
#include "platform/builders.h"
#include "platform/input_gate.h"
#include "platform/sequence.h"
#include "platform/services.h"

// The level defaults to warnings, so the failure messages printPage logs are shown.
Q_LOGGING_CATEGORY(lcCards, "tallyhall.cards", QtWarningMsg)

namespace tallyhall {

using namespace platform;

SharpPicture::SharpPicture(QWidget *parent, const QString &name, Paint paint)
    : Picture(parent, name), paint_(std::move(paint)) {}

void SharpPicture::paintEvent(QPaintEvent *) {
    QPainter p(this);
    paint_(p, QRectF(rect()));
}

PrintWindow::PrintWindow(const QString &name, Qt::WindowFlags flags, Settings &settings)
    : Form(name, nullptr, flags), settings_(settings) {
    // Setting::All also reaches followSize, so a reload of every setting updates the box as well.
    connect(&settings_, &Settings::changed, this, [this](Setting which) {
        if (which == Setting::CardPrintSize || which == Setting::All) followSize();
    });
}

// run_ is a QPointer, so it reads null once the Sequence is deleted; a Sequence that still exists
// must also be running.
bool PrintWindow::printing() const { return run_ && run_->running(); }

TextBox *PrintWindow::makeNumberBox(QWidget *panel, const QString &frameName, const QString &caption,
                                    const QString &boxName, const QRect &frame, int maxLength,
                                    const QString &accessibleName) {
    Frame *f = makeFrame(panel, frameName, caption, frame, kSysButtonFace);
    f->setFont(fontPoints(QStringLiteral("Arial"), 8, true));
    auto *box = new TextBox(f, boxName);
    // The box is inset 6 px on each side and starts 17 px down, below the frame's caption.
    box->setGeometry(6, 17, frame.width() - 12, frame.height() - 22);
    box->setMaxLength(maxLength);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(fontPoints(QStringLiteral("Arial"), 10));
    box->setAccessibleName(accessibleName);
    return box;
}

Button *PrintWindow::makeWordButton(QWidget *panel, const QString &name, const QStringList &words, const QString &tip,
                                    const QRect &geometry) {
    // The words drawn once at the button's size, sharp on a high-density screen too.
    QIcon icon;
    // The face is 10 px smaller than the button, leaving a margin; pixmaps at ratio 1 and 2 let
    // QIcon choose the sharper one for the screen.
    const QSize face = geometry.size() - QSize(10, 10);
    for (const qreal dpr : {1.0, 2.0}) {
        QPixmap pixmap(face * dpr);
        pixmap.setDevicePixelRatio(dpr);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        printing::paintButtonWords(p, QRectF(QPointF(0, 0), QSizeF(face)), words);
        p.end();
        icon.addPixmap(pixmap);
    }
    Button *b = makeButton(panel, name, {}, icon, tip, geometry);
    b->setIconSize(face);
    return b;
}

PrintWindow::Panel PrintWindow::makePanel(QWidget *parent, const PanelNames &n, const PanelLayout &l) {
    Panel panel{};
    // y runs down the panel; each box and the button advance it by their height plus the gap, so
    // the order of the calls is the order on screen.
    int y = l.top;
    const auto nextBox = [&](const QString &frame, const QString &caption, const QString &box, int length,
                             const QString &accessible) {
        TextBox *b =
            makeNumberBox(parent, frame, caption, box, QRect(l.x, y, l.width, l.boxHeight), length, accessible);
        y += l.boxHeight + l.gap;
        return b;
    };
    panel.first = nextBox(QStringLiteral("Frame1"), n.firstCaption, n.firstBox, n.firstLength, n.firstAccessible);
    panel.print = makeWordButton(parent, n.printButton, {QStringLiteral("PRINT")}, QStringLiteral("Print"),
                                 QRect(l.x, y, l.width, l.buttonHeight));
    y += l.buttonHeight + l.gap;
    panel.count =
        nextBox(QStringLiteral("Frame2"), QStringLiteral("Print"), n.countBox, n.countLength, n.countAccessible);
    // The count box starts at one page.
    panel.count->setText(QStringLiteral("1"));
    panel.size = nextBox(QStringLiteral("Frame3"), QStringLiteral("Size %"), n.sizeBox, 3,
                         QStringLiteral("Print size, percent"));
    // Binds this box as the window's only size box; a second call would replace sizeBox_.
    useSizeBox(panel.size);
    panel.bingo = new Picture(parent, n.bingo);
    // The BINGO picture goes below the last box, inset 10 px on each side.
    panel.bingo->setGeometry(l.x + 10, y + 2, l.width - 20, l.bingoHeight);
    panel.bingo->setPainter([](QPainter &p, const QRectF &r) { art::paintBingoColumn(p, r); });
    panel.bingo->setAccessibleName(QStringLiteral("Bingo"));
    return panel;
}

// ---- The size box

void PrintWindow::useSizeBox(TextBox *box) {
    sizeBox_ = box;
    box->installEventFilter(this);
    connect(box, &TextBox::change, this, &PrintWindow::sizeTyped);
    box->setText(QString::number(settings_->cardPrintSize));
}

// Before a size box exists, the size is 0.
double PrintWindow::sizePercent() const { return sizeBox_ ? printing::boxValue(sizeBox_->text()) : 0; }

void PrintWindow::sizeTyped() {
    // Settings takes a value only once the box holds repaired text: "200" first becomes "150", and
    // only the pass for "150" stores 150; an empty box stores 0.
    const printing::SizeEntry entry = printing::repairSizeEntry(sizeBox_->text());
    if (entry.text != sizeBox_->text()) {
        sizeBox_->setText(entry.text);  // which comes back here
        return;
    }
    settings_.setCardPrintSize(i16(entry.percent));
}

// Another window's size box set the print size: this one shows it too. An
// empty box elsewhere (a size still being typed) changes nothing here.
void PrintWindow::followSize() {
    const int size = settings_->cardPrintSize;
    // The 0 an empty box stores elsewhere fails this range test, so this window keeps its own
    // text.
    if (!sizeBox_ || size < 1 || size > 150) return;
    // Rounded values are compared, so "12.6" beside a stored 13 is left as typed.
    if (std::lround(printing::boxValue(sizeBox_->text())) != size) sizeBox_->setText(QString::number(size));
}

bool PrintWindow::eventFilter(QObject *o, QEvent *e) {
    // Only focus-out is handled here, and the event still goes on to Form::eventFilter.
    if (o == sizeBox_ && e->type() == QEvent::FocusOut) sizeBox_->setText(printing::sizeOnLeave(sizeBox_->text()));
    return Form::eventFilter(o, e);
}

// ---- Printing

void PrintWindow::print(PrintPlan plan) {
    // A second PRINT while pages are printing is ignored.
    if (printing()) return;
    // Each step and the finish callback hold the same plan through the shared pointer after this
    // call returns.
    auto shared = std::make_shared<PrintPlan>(std::move(plan));
    // The size is read once, so editing the box during a run does not change pages already queued.
    const double size = sizePercent();
    auto *run = new Sequence(this);
    for (size_t i = 0; i < shared->pages.size(); ++i) {
        // Between two pages the window paints and the clock runs on.
        if (i > 0) run->wait(0);
        run->then([this, shared, i, size] {
            const int page = shared->pages[i];
            // On a failure the run is cancelled before failed is told the page.
            if (printPage(*shared, page, size)) return;
            run_->cancel();
            shared->failed(page);
        });
    }
    // Every event to this window is dropped while the run holds the gate.
    run->gateInput(std::make_unique<InputGate>(this, [](QObject *, const QEvent *) { return Gate::Drop; }));
    // run_ is set before start, so printing() is already true in the first step.
    run_ = run;
    run->start([shared] { shared->finished(); });
}

bool PrintWindow::printPage(const PrintPlan &plan, int page, double size) {
    // The page is put on show before the capture, so the capture holds that page.
    plan.show(page);
    Printer &printer = *services().printer;
    QString why;
    // Each page is a job of its own: begin, draw, endDocument.
    if (!printer.begin(&why)) {
        qCWarning(lcCards) << "page" << page << "not printed:" << why;
        return false;
    }
    // The capture takes a fixed rectangle of the plan's area, which is stretched into
    // printRectTwips converted at the printer's resolution.
    const QPicture picture = services().capture->captureWindow(plan.area, printing::captureRect(plan.sheet));
    printer.drawPicture(picture,
                        printing::twipsToDevice(printing::printRectTwips(plan.sheet, size), printer.resolution()));
    if (!printer.endDocument(&why)) {
        qCWarning(lcCards) << "page" << page << "not printed:" << why;
        return false;
    }
    // printed is called only after endDocument succeeds.
    if (plan.printed) plan.printed(page);
    return true;
}

}  // namespace tallyhall
