#pragma once
// What a 90-ball game is played for, and how the win-stage card shows it:
// one line stepping down the ticket, a pair of lines turning, or all three.
#include <QString>
#include <array>

namespace tallyhall {

// "ANY LINE", "ANY TWO LINES", "FULL HOUSE" for stages 1..3; empty otherwise.
QString winStageText(int stage);

struct StageLines {
    std::array<bool, 3> lit{};  // Line1..Line3
    int nextPhase = 1;          // the phase the next tick shows
};
// The lines one tick shows at `stage` in `phase` (1..3).
StageLines winStageLines(int stage, int phase);

int stageDown(int stage);    // not below 1
int stageUp(int stage);      // not above 3
int stageCycled(int stage);  // 1, 2, 3, 1 ...

}  // namespace tallyhall
