// The 75-ball caller window's pattern grid: stepping through the patterns, drawing one by
// hand, its colour, the "Multi Line" animation, and the picks of the picker.
#include <QPainter>

#include "art/artwork.h"
#include "caller75/caller75_window.h"
#include "platform/services.h"

namespace tallyhall {

using namespace platform;

namespace {
constexpr Colour kBlank = kSysWindowBackground;  // a square outside the pattern
}

void CallerWindow75::connectPatternHandlers() {
    for (int k = 1; k <= kPatternMarks; ++k)
        connect(patternSquares_[k], &Picture::clicked, this, [this, k] { squareClicked(k); });
    connect(colourSwatch_, &Picture::clicked, this, [this] { chooseColour(); });
    connect(nextPatternButton_, &QPushButton::clicked, this, [this] { stepPattern(true); });
    connect(previousPatternButton_, &QPushButton::clicked, this, [this] { stepPattern(false); });
    connect(clearGridButton_, &QPushButton::clicked, this, [this] { clearGrid(); });
    connect(pickerButton_, &QPushButton::clicked, this, [this] {
        if (PatternPicker *picker = links_.picker.get()) picker->showPicker();
    });
    colourSwatch_->setBackColor(colourFromText(settings_->patternColour).value_or(0));
}

bool CallerWindow75::marked(int k) const { return patternSquares_[k]->backColor() != kBlank; }

// The game's pattern on the grid, and its name.
void CallerWindow75::patternselect() {
    const int index = game_.patternIndex();
    const PatternMarks marks = patternMarks(index);
    const Colour colour = colourFromText(settings_->patternColour).value_or(0);
    for (int k = 1; k <= kPatternMarks; ++k) patternSquares_[k]->setBackColor(marks[size_t(k - 1)] ? colour : kBlank);
    multiLinePicture_->setVisible(index == kMultiLinePattern);
    patternName_->setText(patternName(index));
}

// The arrows: the upper one steps on to the next pattern, the lower one back.
// Nothing steps while a session runs (its rows decide) or while the picker
// waits for a pick.
void CallerWindow75::stepPattern(bool next) {
    hideTools();
    const PatternPicker *picker = links_.picker.ifLoaded();
    const bool pickerWaits = picker && picker->showing();
    game_.setPatternIndex(
        steppedPatternIndex(game_.patternIndex(), next ? 2 : 1, next ? 1 : 2, session_.running(), pickerWaits));
    if (game_.patternIndex() == kMultiLinePattern) animationTimer_->setEnabled(true);
    patternselect();
    checkButton_->setFocus();
    if (game_.patternIndex() != kMultiLinePattern) {
        animationTimer_->setEnabled(false);
        multiLinePicture_->hide();
    }
}

// An empty grid for a pattern of the operator's own.
void CallerWindow75::clearGrid() {
    patternName_->setText(QStringLiteral("0"));
    hideTools();
    for (Picture *p : patternSquares_) p->setBackColor(kBlank);
    checkButton_->setFocus();
    animationTimer_->setEnabled(false);
    multiLinePicture_->hide();
}

void CallerWindow75::squareClicked(int k) {
    patternName_->setText(QStringLiteral("Custom"));
    const Colour colour = colourFromText(settings_->patternColour).value_or(0);
    Picture *square = patternSquares_[k];
    if (square->backColor() == kBlank)
        square->setBackColor(colour);
    else if (square->backColor() == colour)
        square->setBackColor(kBlank);
}

void CallerWindow75::chooseColour() {
    const Colour old = colourFromText(settings_->patternColour).value_or(0);
    const std::optional<QColor> chosen = services().dialogs->colour(this, toQColor(old));
    if (chosen) {
        const Colour c = rgb(chosen->red(), chosen->green(), chosen->blue());
        settings_.setPatternColour(QString::number(c));
        for (Picture *p : patternSquares_)
            if (p->backColor() != kBlank) p->setBackColor(c);
        colourSwatch_->setBackColor(c);
    }
    checkButton_->setFocus();
}

PatternView CallerWindow75::currentPattern() const {
    PatternView v;
    for (int k = 1; k <= kPatternMarks; ++k) v.marks[size_t(k - 1)] = marked(k);
    v.multiLine = !multiLinePicture_->isHidden();
    return v;
}

PatternSquareColours CallerWindow75::patternSquareColours() const {
    PatternSquareColours colours{};
    for (int k = 1; k <= kPatternMarks; ++k) colours[size_t(k - 1)] = patternSquares_[k]->backColor();
    return colours;
}

void CallerWindow75::selectPattern(int index) {
    game_.setPatternIndex(index);
    patternselect();
}

void CallerWindow75::showMultiLine(bool shown) { multiLinePicture_->setVisible(shown); }

// The pick's own steps on this window and the board.
void CallerWindow75::patternPicked(int index) {
    Board75 *board = links_.board.ifLoaded();
    if (board && board->showing()) {
        // Picked while the players watch: the pattern changes on the spot.
        selectPattern(index);
        board->showPattern(currentPattern());
        return;
    }
    show();
    shell_.hideGameWindows(Game::Ninety);
    usePattern(index);
}

// Pattern `index` current on the grid, "Multi Line" as its animation.
void CallerWindow75::usePattern(int index) {
    game_.setPatternIndex(index);
    if (index == kMultiLinePattern) {
        multiLinePicture_->show();
        animationTimer_->setEnabled(true);
        clearGrid();
    } else {
        multiLinePicture_->hide();
        animationTimer_->setEnabled(false);
    }
    patternselect();
}

// One frame of the animation a second.
void CallerWindow75::animationTick() {
    ++multiLineFrame_;
    if (multiLineFrame_ >= 1 && multiLineFrame_ <= 5) {
        const QImage &frame = multiLineImage(multiLineFrame_);
        multiLinePicture_->setImage(frame);
        if (auto *b = links_.board.ifLoaded()) b->showMultiLineFrame(frame);
    }
    if (multiLineFrame_ >= 5) multiLineFrame_ = 0;
}

// Each frame is read from its file once; a missing or unreadable file is
// drawn from the program's own artwork instead, so the game goes on.
const QImage &CallerWindow75::multiLineImage(int frame) {
    QImage &img = multiFrames_[size_t(frame)];
    if (img.isNull() && !img.load(dir_.path(QStringLiteral("\\System\\Multi\\%1.bmp").arg(frame)))) {
        img = QImage(150, 150, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        art::paintMultiLineFrame(p, QRectF(img.rect()), frame);
    }
    return img;
}

}  // namespace tallyhall
