// PatternPickerWindow: the pattern picker.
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
    PatternSheet(QWidget *parent, const SharedState &state, std::function<void(int)> cardClicked)
        : Picture(parent, QStringLiteral("Picture1")), s_(state), cardClicked_(std::move(cardClicked)) {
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
        if (picture_.size() != pixels || key_ != s_.patternTable) {
            picture_ = QImage(pixels, QImage::Format_RGB32);
            picture_.setDevicePixelRatio(dpr);
            picture_.fill(Qt::white);
            QPainter ip(&picture_);
            art::paintPatternSheet(ip, QRectF(rect()), s_.patternTable);
            key_ = s_.patternTable;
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
    const SharedState &s_;
    std::function<void(int)> cardClicked_;
    QImage picture_;
    std::array<QString, kPatternCount> key_;  // the patterns the picture shows
};

}  // namespace

PatternPickerWindow::PatternPickerWindow(SharedState &state, WindowLink<PatternPickOwner> owner)
    : Form(QStringLiteral("Form17"), nullptr,
           Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      s_(state),
      owner_(std::move(owner)) {
    setWindowTitle(QStringLiteral("Pattern "));
    setFixedSize(twipsToPixels(picker::kInsideWidthTwips), twipsToPixels(picker::kInsideHeightTwips));
    setFont(fontPoints(QStringLiteral("Arial"), 9));
    buildSheet();
    buildBoxes();
    buildScrollBar();
}

void PatternPickerWindow::buildSheet() {
    sheet_ = new PatternSheet(this, s_, [this](int i) { pick(i); });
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

void PatternPickerWindow::showPicker() {
    if (!placed_) {
        // The first time, in the middle of the screen; then where the
        // operator leaves it.
        centreOn(services().screens->primary());
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}

void PatternPickerWindow::hidePicker() {
    endWait();
    hide();
}

// The caller window (or the showing flash board) makes the pattern current;
// the picker's own part is what it waited for. The flags stay as the opener
// set them until the owner is done, so its patternselect never steps.
void PatternPickerWindow::pick(int index) {
    const bool forSession = s_.patternPickForSession;
    owner_->patternPicked(index);
    endWait();
    if (forSession) Q_EMIT patternPickedForSession();
    hide();
}

// Nothing waits for a pick once the picker is gone, whether a pattern was
// picked or the operator closed it: the arrows step again, and a later pick
// is not taken for a session row that gave up on it.
void PatternPickerWindow::endWait() {
    s_.patternPickForCaller = false;
    s_.patternPickForSession = false;
}

void PatternPickerWindow::onUnload() { endWait(); }

// The wheel turns the bar wherever the pointer is over the window.
void PatternPickerWindow::wheelEvent(QWheelEvent *e) { QCoreApplication::sendEvent(scroll_, e); }

}  // namespace tallyhall
