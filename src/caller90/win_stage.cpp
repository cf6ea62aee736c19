/*
 * Maps a win stage 1..3 to its caption and to the three card lines one display tick lights, and
 * moves stages up, down or round. Each winStageLines call returns the phase to pass in for the
 * next tick, so stage 1 walks a single line and stage 2 walks a pair.
 */
#include "caller90/win_stage.h"

#include <algorithm>

namespace tallyhall {

QString winStageText(int stage) {
    switch (stage) {
    case 1: return QStringLiteral("ANY LINE");
    case 2: return QStringLiteral("ANY TWO LINES");
    case 3: return QStringLiteral("FULL HOUSE");
    default: return {};
    }
}

StageLines winStageLines(int stage, int phase) {
    StageLines r;
    r.nextPhase = phase;
    const int i = std::clamp(phase, 1, 3) - 1;
    switch (stage) {
    case 1: r.lit[size_t(i)] = true; break;
    case 2:
        r.lit[size_t(i)] = true;
        r.lit[size_t((i + 1) % 3)] = true;
        break;
    case 3: r.lit = {true, true, true}; break;
    default: break;
    }
    // Stage 3 keeps the phase, so a change of stage carries on where it was.
    if (stage == 1 || stage == 2) r.nextPhase = phase % 3 + 1;
    return r;
}

int stageDown(int stage) { return std::max(1, stage - 1); }
int stageUp(int stage) { return std::min(3, stage + 1); }
int stageCycled(int stage) { return stage % 3 + 1; }

}  // namespace tallyhall
