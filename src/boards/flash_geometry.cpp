#include "boards/flash_geometry.h"

#include <algorithm>
#include <cmath>

namespace tallyhall {

namespace {
// A cell between fractional edges, each rounded on its own, so neighbouring
// cells share borders exactly and a board never shows a one-pixel seam.
QRect cellBetween(double left, double right, double top, double bottom) {
    const int x0 = int(std::lround(left)), x1 = int(std::lround(right));
    const int y0 = int(std::lround(top)), y1 = int(std::lround(bottom));
    return QRect(x0, y0, x1 - x0, y1 - y0);
}
}  // namespace

FlashLayout90 flashLayout90(int W, int H) {
    FlashLayout90 L;
    L.width = W;
    L.height = H;
    const int half = int(std::floor(W / 2.0));

    L.number = QRect(int(std::floor(W / 2.0 - 180)), H - 310, 360, 270);
    L.callName = QRect(int(std::floor(W / 2.0 - 80)), H - 300, 160, 44);
    L.countCaption = QRect(24, H - 48, 150, 24);
    L.count = QRect(178, H - 64, 140, 44);
    L.card = QRect(W - 280, H - 120, 240, 90);
    L.cardHint = QRect(W - 280, H - 30, 240, 22);
    // The stage text stands right-aligned above the card, so the longest
    // stage ("ANY TWO LINES") stays on the screen.
    L.stageText = QRect(W - 280, H - 146, 240, 24);
    L.lines = {QLine(W - 280, H - 48, W - 40, H - 48), QLine(W - 280, H - 76, W - 40, H - 76),
               QLine(W - 280, H - 103, W - 40, H - 103)};

    const double cw = W / 17.1, ch = H / 17.1;
    L.cellPoints = 0.6 * ch;
    for (int k = 1; k <= 90; ++k) {
        int r = (k - 1) / 15 + 1, c = (k - 1) % 15 + 1;
        L.cells[size_t(k)] = cellBetween(c * cw, (c + 1) * cw, r * ch, (r + 1) * ch);
    }
    L.cells[0] = QRect(0, 0, int(cw), int(ch));
    L.gameNoFrame = QRect(half - 214, H - 38, 428, 36);
    L.instructions = QRect(int(cw), int(std::lround(7.3 * ch)), int(std::lround(15 * cw)), 32);
    L.paused = QRect(L.number.left() - 20, L.number.top() - 75, 400, 72);
    return L;
}

namespace {
// The pattern card inside its frame: 5 x 5 squares of 30 pixels, 3 apart,
// under the frame's caption.
constexpr int kCardSquare = 30, kCardPitch = 33, kCardLeft = 27, kCardTop = 20;

void placePatternCard(FlashLayout75 &L) {
    L.patternFrame = QRect(L.width - 224, L.height - 223, 216, 188);
    L.cardGrid = QRect(kCardLeft, kCardTop, 4 * kCardPitch + kCardSquare, 4 * kCardPitch + kCardSquare);
    for (int s = 1; s <= 25; ++s) {
        const int row = (s - 1) / 5, column = (s - 1) % 5;
        L.cardSquares[size_t(s)] =
            QRect(kCardLeft + column * kCardPitch, kCardTop + row * kCardPitch, kCardSquare, kCardSquare);
    }
    L.cardHint = QRect(L.width - 224, L.height - 30, 216, 22);
}
}  // namespace

FlashLayout75 flashLayout75(int W, int H) {
    FlashLayout75 L;
    L.width = W;
    L.height = H;
    const double cw = W / 18.3, ch = H / 18.3, rowHeight = 1.3 * ch;
    L.cellPoints = 0.75 * ch;
    for (int k = 1; k <= 75; ++k) {
        const int r = (k - 1) / 15 + 1, c = (k - 1) % 15 + 1;
        L.cells[size_t(k)] = cellBetween(c * cw, (c + 1) * cw, r * rowHeight, (r + 1) * rowHeight);
    }
    L.letterColumn = cellBetween(16 * cw, 17 * cw, rowHeight, 6 * rowHeight);
    // The key line above the board starts where the board does: text at the
    // screen's very edge is lost on a projector that overscans.
    const QRect &first = L.cells[1];
    L.keyLine = QRect(first.left(), std::max(0, (first.top() - 30) / 2), L.letterColumn.right() + 1 - first.left(), 30);
    L.cells[0] = L.keyLine;

    const int bigTop = int(std::floor(H / 2.0 + 40));
    L.letter = QRect(int(std::floor(W / 2.0 - 270)), bigTop, 200, 270);
    L.number = QRect(int(std::floor(W / 2.0 - 50)), bigTop, 280, 270);
    L.counterFrame = QRect(20, H - 96 - 110, 250, 96);
    // On a short screen (768 lines) the game counter would cover the foot
    // of the letter: the letter and the number move right just clear of it.
    if (L.letter.intersects(L.counterFrame)) {
        const int dx = L.counterFrame.right() + 13 - L.letter.left();
        L.letter.translate(dx, 0);
        L.number.translate(dx, 0);
    }
    L.pausedAutomatic = QRect(L.letter.left() + 10, L.letter.top() - 75, 400, 72);
    L.pausedManual = QRect(L.number.left() - 120, L.number.top() - 75, 400, 72);
    L.count = QRect(178, H - 64, 100, 44);
    L.countCaption = QRect(24, H - 49, 150, 24);
    placePatternCard(L);
    L.gameNoFrame = QRect(int(std::floor(W / 2.0)) - 214, H - 38, 428, 36);
    return L;
}

}  // namespace tallyhall
