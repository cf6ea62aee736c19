/*
 * Maps a 90-ball number to its traditional call name from a fixed table, and gives the caption
 * shown before any call. The table is indexed by the number itself, so it holds 91 entries and
 * entry 0 only pads the array, letting numbers 1..90 be looked up directly without an offset.
 */
#include "caller90/call_names.h"

#include <array>

namespace tallyhall {
namespace {

// Five names a line, as the board reads.
// clang-format off
constexpr std::array<const char *, 91> kNames = {
    "",
    "Kelly's Eye", "Dr Who", "Cup of Tea", "Knock at the Door", "Man Alive",
    "Toms Tricks", "Gods in Heaven", "Garden Gate", "Doctors Orders", "Downing Street",
    "Legs Eleven", "One Dozen", "Unlucky for Some", "Valentines Day", "Young and Keen",
    "Sweet 16", "Dancing Queen", "Coming of Age", "Goodbye Teens", "One Score",
    "Key of the Door", "Two Little Ducks", "Duck and a Flea", "Two Dozen", "Duck and Dive",
    "Pick and Mix", "Gate way to Heaven", "Over Weight", "Rise and Shine", "Dirty Gertie",
    "Get up and Run", "Buckle my Shoe", "Dirty Knees", "Ask for More", "Jump and Jive",
    "Three Dozen", "A Flea in Heaven", "Christmas Cake", "Those Famous Steps", "Naughty Forty",
    "Time for Fun", "Whiny the Poo", "Down on your Knee", "Droopy Drawers", "Halfway there",
    "Up to Tricks", "Four and Seven", "Four Dozen", "Rise and Shine", "Half a Century",
    "Tweak of the Thumb", "Danny La Rue", "Stuck in the Tree", "Clean the Floor", "Snakes Alive",
    "Was she worth it", "Heinz Varieties", "Make them wait", "Brighton Line", "Three Score",
    "Bakers Bun", "Turn on the Screw", "Tickle Me", "Red Raw", "Old age Pension",
    "Clickity Click", "Made in Heaven", "Saving Grace", "Any way up", "Three Score and Ten",
    "Bang on the Drum", "Six Dozen", "Queen B", "Candy store", "Strive and Strive",
    "Trombones", "Sunset Strip", "Heavens Gate", "One more Time", "Ghandi's Breakfast",
    "Stop and Run", "Straight on through", "Time for Tea", "Seven Dozen", "Staying Alive",
    "Between the Sticks", "Torquey in Devon", "Two Fat Ladies", "Nearly there", "Top of the Shop",
};
// clang-format on

}  // namespace

// Numbers outside 1..90, including 0, return an empty string before the table is read, so index 0
// is never used and the array is never read out of bounds.
QString callName90(int n) {
    if (n < 1 || n > 90) return {};
    // The Latin-1 conversion is enough because every literal in the table is plain ASCII.
    return QString::fromLatin1(kNames[size_t(n)]);
}

// Caller90 keeps its shown name empty until a call is made, and showGame puts this caption in its
// place.
QString idleCallCaption() { return QStringLiteral("Eyes down!"); }

}  // namespace tallyhall
