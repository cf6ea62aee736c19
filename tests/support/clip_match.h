#pragma once
// Finds known sound clips in a recording of the sound server's output and
// says how each came out: whole, its start lost, or cut short by the next.
// The clips are the samples of the files played (16-bit mono, as
// readMonoWav gives them) at the recording's rate.
#include <QtGlobal>
#include <vector>

namespace tallyhall::testing {

// How one playing of a clip came out. Judged in blocks of kBlockMs over the
// parts of the clip that sound: a block is heard when the recording, aligned
// with the clip, holds that block's sound at a similar level.
struct ClipHeard {
    static constexpr int kBlockMs = 5;

    bool found = false;                  // the clip's opening was found where it was looked for
    qint64 at = 0;                       // recording sample on which the clip's first sample falls
    double match = 0;                    // how well its opening matched there, 0 to 1
    int lengthMs = 0;                    // the clip's own length
    int soundFromMs = 0, soundToMs = 0;  // where the clip itself sounds
    int lostAtStartMs = 0;               // sounding part missing before the first block heard
    int heardToMs = 0;                   // the end of the last block heard, from the clip's start
    int missingMs = 0;                   // every sounding block not heard, start and end included
    // The end not heard: cut short by whatever came next, or stopped.
    int cutMs() const { return found ? soundToMs - heardToMs : lengthMs; }
    // Nothing lost anywhere, within one block of slack.
    bool whole() const { return found && missingMs <= kBlockMs; }
};

// Looks for `clip` in `recording` (both at `rate`) with its first sample
// falling between the recording's samples `from` and `to`, and judges it.
ClipHeard hearClip(const std::vector<qint16> &recording, const std::vector<qint16> &clip, int rate, qint64 from,
                   qint64 to);

// A run of plays, in the order they were made (a clip may come again): each
// is looked for after the one before it was found, at most `maxGapMs` later
// (from the recording's start for the first), and judged. A play is
// looked for only after the one before it was last heard. An evening of
// automatic calling is counted this way, its cut clips by !whole().
std::vector<ClipHeard> hearInOrder(const std::vector<qint16> &recording,
                                   const std::vector<const std::vector<qint16> *> &plays, int rate, int maxGapMs);

}  // namespace tallyhall::testing
