#pragma once
// Tallyhall's own artwork, drawn in code so it stays sharp at any size:
// balls, boards, button pictures, tickets and the flash-board background.
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QRectF>

namespace tallyhall::art {

enum class BallColour { Red, Blue };

// The flat colour of the caller board's panel around the sockets. Ball
// pictures meant to sit on the board without transparency (the blue ball set
// files) use it as their background so their corners disappear.
QColor boardColour();

// A lit ball showing its number, filling rect (drawn as a circle in the
// largest centred square of rect), antialiased.
void paintBall(QPainter &p, const QRectF &rect, int number, BallColour colour);

// The same ball rendered into an image of size x size pixels with a
// transparent (or, when opaqueBackground is given, that colour) background.
QImage ballImage(int number, BallColour colour, int size, QColor opaqueBackground = Qt::transparent);

// The 90-ball caller board: a panel showing all numbers 1..90 unlit, in six
// rows of fifteen. Ball n sits in column c = (n-1) % 15, row r = (n-1) / 15 at
// the rectangle (in units where the board is 10185 x 4095):
//   x = 30 + 675*c, y = 45 + 675*r, size 645 x 645,
// scaled to rect, so that a lit ball drawn there covers the unlit number exactly.
void paintBoard90(QPainter &p, const QRectF &rect);

// A 90-ball ticket (3 rows x 9 columns with some numbers) filling rect. Its
// three rows are of equal height and their centres are at rect.height() * 1/6,
// 3/6 and 5/6, so lines drawn at those heights run through the rows.
void paintTicket(QPainter &p, const QRectF &rect);

// The full-screen flash board background for the players (dark, calm, lets
// light grey/white numbers and #404040 unlit numbers read well).
void paintFlashBackground(QPainter &p, const QRectF &rect);

// The caller window background (behind the board and the buttons).
void paintCallerBackground(QPainter &p, const QRectF &rect);

// One frame (1 to 5) of the "Multi Line" animation, filling rect: a 5 x 5
// card whose winning line changes from frame to frame (a row, a column, the
// two diagonals, the four corners), the free centre starred.
void paintMultiLineFrame(QPainter &p, const QRectF &rect, int frame);

// The picture shipped as the backdrop behind the caller windows: a deep,
// quiet gradient with a faint motif of out-of-focus balls.
void paintBackdrop(QPainter &p, const QRectF &rect);

enum class Icon {
    Call,        // call the next number ("Start")
    Reset,       // reset the game
    AutoPlay,    // start automatic calling
    Pause,       // pause automatic calling
    FullScreen,  // full-screen automatic play
    Check,       // check a claim
    StageDown,   // win stage down (arrow)
    StageUp,     // win stage up (arrow)
};

// A button picture drawn at whatever size the button asks for (a QIconEngine
// underneath), in normal and disabled looks.
QIcon icon(Icon which);

}  // namespace tallyhall::art
