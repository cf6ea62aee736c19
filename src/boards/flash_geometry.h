#pragma once
// Where everything sits on the 90-ball flash board for a screen of W x H
// pixels. Worked out here, without windows, so it can be checked alone.
#include <QLine>
#include <QRect>
#include <array>

namespace tallyhall {

struct FlashLayout90 {
    int width = 0, height = 0;
    QRect number;            // Label1, the latest number
    double numberPoints = 180;
    QRect callName;          // Label5
    double callNamePoints = 12;
    QRect count;             // Label2
    QRect countCaption;      // Label3 "Numbers Called"
    QRect card;              // Image3, the win-stage ticket
    QRect cardHint;          // Label12 "Click card to change game"
    QRect stageText;         // Label8
    std::array<QLine, 3> lines;  // Line1..Line3 across the card
    std::array<QRect, 91> cells; // Label7(1..90); [0] is the spare cell
    double cellPoints = 0;
    QRect gameNoFrame;       // Frame1
    QRect instructions;      // Label4 / Label6
    QRect paused;            // Label11 "Game Paused", 75 px above and 20 px left of the number
};

FlashLayout90 flashLayout90(int W, int H);

// Size in points to pixels: the layout's sizes are points at 96 dots an inch.
inline int pointsToPixels(double points) { return int(points * 96.0 / 72.0 + 0.5); }

}  // namespace tallyhall
