// The pattern picker.
#include "caller75/pattern_picker_window.h"

#include <QCoreApplication>
#include <QHideEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "art/patterns.h"
#include "caller75/patterns.h"
#include "caller75/picker_layout.h"
#include "platform/services.h"

namespace tallyhall {

using namespace platform;

namespace {

// The sheet of all patterns, drawn once while the picker shows (so scrolling
// only copies it) and given back when it hides, and the card under the
// pointer, which a click picks as a click on its box does.
class PatternSheet final : public Picture {
public:
    PatternSheet(QWidget *parent, std::function<void(int)> cardClicked)
        : Picture(parent, QStringLiteral("Picture1")), cardClicked_(std::move(cardClicked)) {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);  // the sheet covers every pixel
    }

    int cardAt(QPointF at) const {
        for (int i = 0; i < kPatternCount; ++i)
            if (art::patternSheetCard(QRectF(rect()), i).contains(at)) return i;
        return -1;
    }

protected:
    void paintEvent(QPaintEvent *e) override {
        const qreal dpr = devicePixelRatioF();
        const QSize pixels = (QSizeF(size()) * dpr).toSize();
        if (picture_.size() != pixels) {
            picture_ = QImage(pixels, QImage::Format_RGB32);
            picture_.setDevicePixelRatio(dpr);
            picture_.fill(Qt::white);
            QPainter ip(&picture_);
            art::paintPatternSheet(ip, QRectF(rect()), patternTable());
        }
        QPainter p(this);
        p.drawImage(e->rect(), picture_, QRectF(QPointF(e->rect().topLeft()) * dpr, QSizeF(e->rect().size()) * dpr));
    }
    void hideEvent(QHideEvent *e) override {
        picture_ = QImage();
        Picture::hideEvent(e);
    }
    void mouseMoveEvent(QMouseEvent *e) override {
        setCursor(cardAt(e->position()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        Picture::mouseMoveEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent *e) override {
        Picture::mouseReleaseEvent(e);
        if (e->button() != Qt::LeftButton) return;
        if (const int i = cardAt(e->position()); i >= 0) cardClicked_(i);
    }

private:
    std::function<void(int)> cardClicked_;
    QImage picture_;
};

}  // namespace

PatternPickerWindow::PatternPickerWindow(WindowLink<PatternPickOwner> owner)
    : Form(QStringLiteral("Form17"), nullptr,
           Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      owner_(std::move(owner)) {
    setWindowTitle(QStringLiteral("Pattern "));
    setFixedSize(twipsToPixels(picker::kInsideWidthTwips), twipsToPixels(picker::kInsideHeightTwips));
    setFont(fontPoints(QStringLiteral("Arial"), 9));
    buildSheet();
    buildBoxes();
    buildScrollBar();
}

void PatternPickerWindow::buildSheet() {
    sheet_ = new PatternSheet(this, [this](int i) { pick(i); });
    sheet_->setAccessibleName(QStringLiteral("Patterns"));
    setTwipsGeometry(sheet_, picker::kSheetMarginTwips, picker::sheetTopTwips(0), picker::kSheetWidthTwips,
                     picker::kSheetHeightTwips);
}

// The boxes sit on the sheet, so they scroll with it, each under its card.
void PatternPickerWindow::buildBoxes() {
    const QRectF sheet(QPointF(0, 0), QSizeF(sheet_->size()));
    // Narrow and bold: the longest caption fits with room, and reads at a glance.
    const QFont font = fontPoints(QStringLiteral("Arial Narrow"), 9, true);
    captions_.create(QStringLiteral("Text1"), 0, kLastPattern, [&](int i) {
        auto *box = new TextBox(sheet_);
        box->setGeometry(art::patternSheetCaption(sheet, i).toRect());
        box->setFont(font);
        box->setAlignment(Qt::AlignCenter);
        box->setText(QString::fromUtf8(patternEntries()[size_t(i)].caption));
        box->setLocked(true);
        box->setCursor(Qt::PointingHandCursor);  // after locking, which sets its own
        box->setAccessibleName(QStringLiteral("Pick %1").arg(box->text()));
        connect(box, &TextBox::clicked, this, [this, i] { pick(i); });
        return box;
    });
}

void PatternPickerWindow::buildScrollBar() {
    scroll_ = new ScrollBar(Qt::Vertical, this, QStringLiteral("VScroll1"));
    scroll_->setGeometry(twipsToPixels(picker::kScrollBarLeftTwips), 0,
                         width() - twipsToPixels(picker::kScrollBarLeftTwips), height());
    scroll_->setRange(0, picker::kScrollMax);
    scroll_->setSingleStep(picker::kScrollSmallStep);
    scroll_->setPageStep(picker::kScrollLargeStep);
    scroll_->setAccessibleName(QStringLiteral("Scroll the patterns"));
    connect(scroll_, &ScrollBar::change, this, &PatternPickerWindow::scrollTo);
}

void PatternPickerWindow::scrollTo(int value) {
    sheet_->move(sheet_->x(), twipsToPixels(picker::sheetTopTwips(value)));
}

void PatternPickerWindow::showPicker(bool forSessionRow) {
    forSessionRow_ = forSessionRow;
    if (!placed_) {
        // The first time, in the middle of the screen; then where the
        // operator leaves it.
        centreOn(services().screens->primary());
        placed_ = true;
    }
    if (!isVisible()) rememberOpener();
    show();
    raise();
    activateWindow();
}

// The caller window (or the showing flash board) makes the pattern current;
// a Session Manager row that asked takes it from there.
void PatternPickerWindow::pick(int index) {
    const bool forSession = std::exchange(forSessionRow_, false);
    std::function<void(int)> rowPicked = std::exchange(rowPicked_, {});
    owner_->patternPicked(index);
    if (forSession) {
        Q_EMIT patternPickedForSession(index);
        if (rowPicked) rowPicked(index);
    }
    hide();
}

void PatternPickerWindow::showPickerForRow(std::function<void(int index)> picked) {
    showPicker(true);
    rowPicked_ = std::move(picked);
}

void PatternPickerWindow::hidePicker() { hide(); }

// Nothing waits for a pick once the picker is gone, whether a pattern was
// picked, the operator closed it or a switch of games hid it: a later pick
// is not taken for a session row that gave up on it.
void PatternPickerWindow::hideEvent(QHideEvent *e) {
    forSessionRow_ = false;
    rowPicked_ = {};
    Form::hideEvent(e);
}

// The wheel turns the bar wherever the pointer is over the window.
void PatternPickerWindow::wheelEvent(QWheelEvent *e) { QCoreApplication::sendEvent(scroll_, e); }

}  // namespace tallyhall
