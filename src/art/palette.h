#pragma once
// The artwork's shared colours and the caller boards' unit grid: one place, so
// the boards, cards, icons and lettering stay one family.
#include <QColor>
#include <QtGlobal>

namespace tallyhall::art::detail {

// Warm walnut board, brass trim, cream tickets.
inline constexpr QRgb kBoardPanel = 0xFF2B201B;    // flat panel behind the sockets
inline constexpr QRgb kSocketWell = 0xFF140E0B;    // recessed socket
inline constexpr QRgb kSocketNumber = 0xFFA8957F;  // subdued unlit number
inline constexpr QRgb kSocketLip = 0xFF5A473A;     // the rim round a socket
inline constexpr QRgb kBrass = 0xFFC9A45C;
inline constexpr QRgb kInk = 0xFF1A1614;         // numbers on balls and tickets
inline constexpr QRgb kOutline = 0xE61C120E;     // icon and lettering outlines
inline constexpr QRgb kCardFrame = 0xFF7A1C2A;   // burgundy round tickets and cards
inline constexpr QRgb kCardSquare = 0xFFFFF8EA;  // a card's unmarked square
inline constexpr QRgb kGold = 0xFFE8A820;        // the winning line, the free star

// The caller boards are laid out in units of 1/15 pixel of the caller window
// (twips), so both boards share one pitch and one socket size.
inline constexpr qreal kPitch = 675.0;  // from one socket to the next
inline constexpr qreal kCell = 645.0;   // a socket's square, the lit ball's size

struct BoardGrid {
    qreal width, height;  // the whole board
    qreal x0, y0;         // the first socket's top left corner
    int count;            // numbers, fifteen to a row
};
inline constexpr BoardGrid kGrid90{10185.0, 4095.0, 30.0, 45.0, 90};
// 721 x 229 pixels; numbers end at 676 px, the letter strip fills the rest.
inline constexpr BoardGrid kGrid75{10815.0, 3435.0, 45.0, 45.0, 75};

// The 75-ball letters' own colours (B, I, N, G, O), light and deep.
struct LetterColours {
    QRgb light, deep;
};
inline constexpr LetterColours kLetterColours[5] = {
    {0xFF7FB2FF, 0xFF1C4CB4},  // B blue
    {0xFFFF8A80, 0xFFB0131C},  // I red
    {0xFFF4EEE4, 0xFF8A8278},  // N silver
    {0xFF7AE88E, 0xFF187A38},  // G green
    {0xFFFFD27A, 0xFFC87410},  // O orange
};

}  // namespace tallyhall::art::detail
