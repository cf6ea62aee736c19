#pragma once
// Where everything sits on the 90-ball flash board for a screen of W x H
// pixels. Worked out here, without windows, so it can be checked alone.
#include <QLine>
#include <QRect>
#include <array>

namespace tallyhall {

struct FlashLayout90 {
    int width = 0, height = 0;
    QRect number;  // Label1, the latest number
    double numberPoints = 180;
    QRect callName;  // Label5
    double callNamePoints = 12;
    QRect count;                  // Label2
    QRect countCaption;           // Label3 "Numbers Called"
    QRect card;                   // Image3, the win-stage ticket
    QRect cardHint;               // Label12 "Click card to change game"
    QRect stageText;              // Label8
    std::array<QLine, 3> lines;   // Line1..Line3 across the card
    std::array<QRect, 91> cells;  // Label7(1..90); [0] is the spare cell
    double cellPoints = 0;
    QRect gameNoFrame;   // Frame1
    QRect instructions;  // Label4 / Label6
    QRect paused;        // Label11 "Game Paused", 75 px above and 20 px left of the number
};

FlashLayout90 flashLayout90(int W, int H);

// Where everything sits on the 75-ball flash board for a screen of W x H
// pixels: five rows of fifteen cells, a letter each, the letter column at
// their right, the latest letter and number below, the pattern card at the
// bottom right.
struct FlashLayout75 {
    int width = 0, height = 0;
    std::array<QRect, 76> cells;  // Label7(1..75); [0] is the key line
    double cellPoints = 0;
    QRect keyLine;         // Label7(0) and Label5, above the board
    QRect letterColumn;    // Image3, beside cell 15, as high as the five rows
    QRect letter, number;  // Label4 and Label1, the latest call
    double bigPoints = 180;
    QRect count, countCaption;          // Label2, Label3 "Numbers Called"
    QRect counterFrame;                 // Frame2 as the kit builds it, at the bottom left
    QRect pausedAutomatic;              // Label10 "Game Paused" over the letter (automatic calling)
    QRect pausedManual;                 // ... over the number (calling by Enter)
    QRect patternFrame;                 // Frame1, the pattern card
    QRect cardGrid;                     // inside Frame1: the 5 x 5 squares, where Image4 lies
    std::array<QRect, 26> cardSquares;  // inside Frame1: card square 1..25 ([0] unused)
    QRect cardHint;                     // Label12 "Click card to change game"
    QRect gameNoFrame;                  // Frame3
};

FlashLayout75 flashLayout75(int W, int H);

// Size in points to pixels: the layout's sizes are points at 96 dots an inch.
inline int pointsToPixels(double points) { return int(points * 96.0 / 72.0 + 0.5); }

}  // namespace tallyhall
