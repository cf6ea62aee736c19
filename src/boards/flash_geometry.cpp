#include "boards/flash_geometry.h"

#include <cmath>

namespace tallyhall {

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
        // Edges from rounded multiples, so neighbouring cells share borders
        // exactly and the board never shows a one-pixel seam.
        int x0 = int(std::lround(c * cw)), x1 = int(std::lround((c + 1) * cw));
        int y0 = int(std::lround(r * ch)), y1 = int(std::lround((r + 1) * ch));
        L.cells[size_t(k)] = QRect(x0, y0, x1 - x0, y1 - y0);
    }
    L.cells[0] = QRect(0, 0, int(cw), int(ch));
    L.gameNoFrame = QRect(half - 214, H - 38, 428, 36);
    L.instructions = QRect(int(cw), int(std::lround(7.3 * ch)), int(std::lround(15 * cw)), 32);
    L.paused = QRect(L.number.left() - 20, L.number.top() - 75, 400, 72);
    return L;
}

}  // namespace tallyhall
