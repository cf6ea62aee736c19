// HistoryWindow90 and HistoryWindow75: the call history windows.
#include "caller90/history_window.h"

#include <QEvent>

namespace tallyhall {

using namespace platform;

namespace {
// Distance between the tops of neighbouring rows; each row is 360 twips tall, which leaves 15
// twips between rows.
constexpr int kRowPitchTwips = 375;
}

HistoryWindow::HistoryWindow(HistoryOwner &owner, const Design &design)
    : Form(design.name, nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      owner_(owner.ownerWindow()),
      design_(design) {
    setWindowTitle(QStringLiteral("Calls"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(kSysButtonFace));
    setPalette(pal);
    const int w = twipsToPixels(1410), h = twipsToPixels(design.heightTwips);
    setFixedSize(w, h);

    // Rows scroll inside their own area, so they never cover the box below.
    rows_ = new QWidget(this);
    rows_->setGeometry(0, 0, w - 24, h);
    // Rows are indexed 1..design.rows, and row k sits k-1 pitches below firstTopTwips. Row 1 holds
    // the latest call, because rowCaption(1, ...) reads order[count], so only it gets the distinct
    // colours and tooltip. Every row starts hidden until fillRows shows it.
    Label1.create(QStringLiteral("Label1"), 1, design.rows, [this](int k) {
        auto *l = new Label(rows_);
        setTwipsGeometry(l, 90, design_.firstTopTwips + kRowPitchTwips * (k - 1), 800, 360);
        l->setAlignment(Qt::AlignCenter);
        l->setBorder(true);
        l->setAccessibleName(QStringLiteral("Call row %1").arg(k));
        l->setFont(fontPoints(QStringLiteral("Arial Narrow"), 14.25, false));
        if (k == 1) {
            l->setBackColor(rgbHex(0x8080FF));
            l->setForeColor(rgbHex(0x80FFFF));
            l->setToolTip(QStringLiteral("Last number called"));
        } else {
            l->setBackColor(rgbHex(0x80FFFF));
            l->setForeColor(kSysWindowText);
        }
        l->hide();
        return l;
    });

    VScroll1 = new ScrollBar(Qt::Vertical, this, QStringLiteral("VScroll1"));
    VScroll1->setGeometry(w - 22, 4, 18, h - 34);
    // Far enough for the last row to come fully into view.
    const int lastBottom = design.firstTopTwips + kRowPitchTwips * (design.rows - 1) + 360 + 105;
    // For the 90 design, lastBottom = 105 + 375*89 + 360 + 105 = 33945 twips. The maximum is that
    // minus the window height in twips, or 0 when all rows already fit.
    VScroll1->setRange(0, std::max(0, lastBottom - pixelsToTwips(h)));
    VScroll1->setSingleStep(100);
    VScroll1->setPageStep(1000);
    VScroll1->setAccessibleName(QStringLiteral("Scroll the calls"));
    connect(VScroll1, &ScrollBar::change, this, &HistoryWindow::scrollTo);

    Check1 = new CheckBox(this, QStringLiteral("Check1"));
    Check1->setGeometry(w - 21, h - 26, 18, 20);
    Check1->setChecked(true);
    Check1->setToolTip(QStringLiteral("Keep beside the caller window"));
    Check1->setAccessibleName(QStringLiteral("Docked"));
    // The click only emits showStepRequested; it does not change following_.
    connect(Check1, &CheckBox::clickEvent, this, [this] { Q_EMIT showStepRequested(); });

    // Creation: follow the owner, close its option list, sit beside it.
    following_ = true;
    owner.hidePopups();
    // Sends the owner's events through eventFilter; with no owner window, nothing is filtered and
    // place() returns early.
    if (owner_) owner_->installEventFilter(this);
    place(design.createGapTwips);
}

// Row i shows the call i-1 places back from the latest, as position-number. With count 12, row 1
// has p=12 and reads order[12], and row 12 reads order[1]. order is indexed 1..count, so it needs
// count+1 entries.
QString HistoryWindow::rowCaption(int i, int count, std::span<const std::int16_t> order) {
    const int p = count - i + 1;
    return QStringLiteral("%1-%2").arg(p).arg(order[size_t(p)]);
}

void HistoryWindow::fillRows(int count, std::span<const std::int16_t> order) {
    // Bounded by design_.rows, so when there are more calls than rows only the latest design_.rows
    // are listed.
    for (int i = 1; i <= count && i <= design_.rows; ++i) {
        Label1[i]->setText(rowCaption(i, count, order));
        Label1[i]->show();
    }
}

void HistoryWindow::clearRows(int count) {
    for (int i = 1; i <= count && i <= design_.rows; ++i) {
        Label1[i]->setText(QStringLiteral(" "));
        Label1[i]->hide();
    }
}

void HistoryWindow::hideRow(int i) {
    if (i < 1 || i > design_.rows) return;
    Label1[i]->setText(QStringLiteral(" "));
    Label1[i]->hide();
}

void HistoryWindow::dock() { place(design_.followGapTwips); }

void HistoryWindow::place(int gapTwips) {
    // owner_ is a QPointer, so a destroyed owner reads as null here; an owner that is not a Form
    // is also left alone. The window's left edge goes to the owner's right edge plus the gap, at
    // the owner's top.
    auto *owner = qobject_cast<Form *>(owner_.data());
    if (!owner) return;
    moveTwips(owner->twipsLeft() + owner->twipsWidth() + gapTwips, owner->twipsTop());
}

// v is the scroll value in twips. Each row's top is worked out again from its unscrolled place, so
// repeated scrolls do not add up, and x is kept.
void HistoryWindow::scrollTo(int v) {
    for (int i = 0; i < design_.rows; ++i)
        Label1[i + 1]->move(Label1[i + 1]->x(), twipsToPixels(design_.firstTopTwips + kRowPitchTwips * i - v));
}

bool HistoryWindow::eventFilter(QObject *o, QEvent *e) {
    // The owner's own move and resize events keep a docked window beside it.
    if (o == owner_ && following_ && (e->type() == QEvent::Move || e->type() == QEvent::Resize)) dock();
    // The event is never consumed here; the base class still decides what happens to it.
    return Form::eventFilter(o, e);
}

void HistoryWindow::onUnload() {
    // Cleared before closed is emitted, so a later move of the owner no longer docks a window that
    // is closing.
    following_ = false;
    Q_EMIT closed();
}

// Design fields in order: name, rows, height, first row top, creation gap, following gap. Here
// that is 90 rows in 6945 twips, with both gaps 200.
HistoryWindow90::HistoryWindow90(HistoryOwner &owner) : HistoryWindow(owner, {QStringLiteral("Form8"), 90, 6945, 105, 200, 200}) {}

// 75 rows with a 120-twip first top, docked 180 twips from the owner while following it.
HistoryWindow75::HistoryWindow75(HistoryOwner &owner) : HistoryWindow(owner, {QStringLiteral("Form9"), 75, 6765, 120, 200, 180}) {}

}  // namespace tallyhall
