#pragma once
// The N Counter's draw: whole numbers between two bounds the operator types,
// none repeated until every number of the range has been drawn. The window
// shows the answer; the count, the marks and the checks live here.
#include <QString>
#include <optional>
#include <vector>

#include "game/draw.h"

namespace tallyhall::ncounter {

// Six digit wheels: bounds run from 1 to 999999.
inline constexpr int kMaxBound = 999999;

// The notices a draw refused for its bounds shows (OK only).
inline const QString kPleaseEnterNumbers = QStringLiteral("Please enter numbers.  ");
inline const QString kNumbersOneToNine = QStringLiteral("Numbers 1 to 9 only.  ");

enum class BoundBox { None, First, Second };

struct Bounds {
    int low = 0, high = 0;
    int range() const { return high - low + 1; }
    bool operator==(const Bounds &) const = default;
};

// Both boxes checked in the order the operator reads them: first whether
// each holds a number at all, then whether each is a whole number from 1 to
// 999999. The first box that fails names the notice and is the one to empty.
struct BoundsCheck {
    std::optional<Bounds> bounds;  // the two values in either order, lower first
    QString notice;                // when refused: the text to show
    BoundBox emptyBox = BoundBox::None;
};
BoundsCheck checkBounds(const QString &first, const QString &second);

struct DrawResult {
    enum class Outcome {
        Refused,    // a bound failed its check: show notice, empty the box
        SetToZero,  // the range was used up: the counter went back to zero
        Drawn,      // number drawn; count is the new count
        Busy,       // a roll is still showing the previous number: ignored
    };
    Outcome outcome = Outcome::Refused;
    QString notice;
    BoundBox emptyBox = BoundBox::None;
    int number = 0;
    int count = 0;
};

class NCounter {
public:
    explicit NCounter(RandomSource &rng) : rng_(rng) {}

    // A click of the draw button with the boxes' texts. A drawn number
    // starts a roll, and no draw is taken until rollFinished().
    DrawResult draw(const QString &first, const QString &second);
    void rollFinished() { rolling_ = false; }
    bool rolling() const { return rolling_; }

    // Every mark cleared and the count back to 0; also ends a roll.
    void setToZero();

    int count() const { return count_; }
    int lastNumber() const { return lastNumber_; }
    // Whether n was drawn since the counter was last set to zero.
    bool drawn(int n) const;

private:
    int drawUnmarked();

    RandomSource &rng_;
    Bounds bounds_;
    std::vector<bool> marks_;  // one per number of bounds_, lowest first
    int count_ = 0;
    int lastNumber_ = 0;
    bool rolling_ = false;
};

}  // namespace tallyhall::ncounter
