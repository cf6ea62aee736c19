// The call history windows.
#include "game/history_window.h"

#include <QEvent>

namespace tallyhall {

using namespace platform;

namespace {
// This is the distance between the tops of successive rows; each row is 360 twips high, so rows
// sit 15 twips apart. Row k's unscrolled top is firstTopTwips + 375 × (k − 1), so row 90 of
// kNinety starts at 105 + 33375 = 33480.
constexpr int kRowPitchTwips = 375;
}

// Builds every row hidden, then the scroll bar and a ticked dock box, then starts following the
// owner window. The owner is held through a QPointer, so once it is gone, placing and docking do
// nothing.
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
    rowArea_ = new QWidget(this);
    rowArea_->setGeometry(0, 0, w - 24, h);
    rows_.create(QStringLiteral("Label1"), 1, design.rows, [this](int k) {
        auto *l = new Label(rowArea_);
        setTwipsGeometry(l, 90, design_.firstTopTwips + kRowPitchTwips * (k - 1), 800, 360);
        l->setAlignment(Qt::AlignCenter);
        l->setBorder(true);
        l->setAccessibleName(QStringLiteral("Call row %1").arg(k));
        l->setFont(fontPoints(QStringLiteral("Arial Narrow"), 14.25, false));
        // Row 1 always holds the latest call, so it alone gets its own colours and a tooltip.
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

    scroll_ = new ScrollBar(Qt::Vertical, this, QStringLiteral("VScroll1"));
    scroll_->setGeometry(w - 22, 4, 18, h - 34);
    // Far enough for the last row to come fully into view.
    const int lastBottom = design.firstTopTwips + kRowPitchTwips * (design.rows - 1) + 360 + 105;
    scroll_->setRange(0, std::max(0, lastBottom - pixelsToTwips(h)));
    scroll_->setSingleStep(100);
    scroll_->setPageStep(1000);
    scroll_->setAccessibleName(QStringLiteral("Scroll the calls"));
    connect(scroll_, &ScrollBar::change, this, &HistoryWindow::scrollTo);

    dockCheck_ = new CheckBox(this, QStringLiteral("Check1"));
    dockCheck_->setGeometry(w - 21, h - 26, 18, 20);
    dockCheck_->setChecked(true);
    dockCheck_->setToolTip(QStringLiteral("Keep beside the caller window"));
    dockCheck_->setAccessibleName(QStringLiteral("Docked"));
    // The box does not move the window itself; whatever handles showStepRequested decides what
    // ticking or unticking it means.
    connect(dockCheck_, &CheckBox::clickEvent, this, [this] { Q_EMIT showStepRequested(); });

    // Creation: follow the owner, close its option list, sit beside it.
    following_ = true;
    owner.hidePopups();
    // Filtering the owner's events is what lets eventFilter re-place this window when the owner
    // moves or resizes.
    if (owner_) owner_->installEventFilter(this);
    place(design.createGapTwips);
}

// Row i shows the call made i − 1 calls before the last, captioned as position-number. With count
// 5, row 1 reads 5-order[5] and row 5 reads 1-order[1]. Because order is indexed from 1, it needs
// count + 1 entries.
QString HistoryWindow::rowCaption(int i, int count, std::span<const std::int16_t> order) {
    const int p = count - i + 1;
    return QStringLiteral("%1-%2").arg(p).arg(order[size_t(p)]);
}

void HistoryWindow::fillRows(int count, std::span<const std::int16_t> order) {
    // Only design_.rows rows exist, so a longer game shows its latest calls and leaves out the
    // earliest.
    for (int i = 1; i <= count && i <= design_.rows; ++i) {
        rows_[i]->setText(rowCaption(i, count, order));
        rows_[i]->show();
    }
}

void HistoryWindow::clearRows(int count) {
    for (int i = 1; i <= count && i <= design_.rows; ++i) {
        rows_[i]->setText(QStringLiteral(" "));
        rows_[i]->hide();
    }
}

void HistoryWindow::hideRow(int i) {
    if (i < 1 || i > design_.rows) return;
    rows_[i]->setText(QStringLiteral(" "));
    rows_[i]->hide();
}

void HistoryWindow::dock() { place(design_.followGapTwips); }

void HistoryWindow::place(int gapTwips) {
    auto *owner = qobject_cast<Form *>(owner_.data());
    if (!owner) return;
    moveTwips(owner->twipsLeft() + owner->twipsWidth() + gapTwips, owner->twipsTop());
}

// Each row's top is worked out afresh from its unscrolled place, so repeated scrolls never drift.
// v is in twips: v = 375 puts row 2 where row 1 began.
void HistoryWindow::scrollTo(int v) {
    for (int i = 0; i < design_.rows; ++i)
        rows_[i + 1]->move(rows_[i + 1]->x(), twipsToPixels(design_.firstTopTwips + kRowPitchTwips * i - v));
}

bool HistoryWindow::eventFilter(QObject *o, QEvent *e) {
    // The owner's own move and resize events keep a docked window beside it.
    if (o == owner_ && following_ && (e->type() == QEvent::Move || e->type() == QEvent::Resize)) dock();
    return Form::eventFilter(o, e);
}

void HistoryWindow::onUnload() {
    following_ = false;
    Q_EMIT closed();
}

// The fields in order are: design name, rows, height, first row's top, gap when created, and gap
// while following.
const HistoryWindow::Design HistoryWindow::kNinety{QStringLiteral("Form8"), 90, 6945, 105, 200, 200};
const HistoryWindow::Design HistoryWindow::kSeventyFive{QStringLiteral("Form9"), 75, 6765, 120, 200, 180};

}  // namespace tallyhall
