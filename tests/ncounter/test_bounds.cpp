/*
 * Checks checkBounds, which turns the text of the two bound boxes into an ordered pair of bounds
 * or refuses it with a notice and the box to empty. One table holds every case, typed and expected
 * result side by side, and a second test fixes the notices' exact wording.
 */
#include <gtest/gtest.h>

#include "ncounter/ncounter.h"

using namespace tallyhall::ncounter;

namespace {

// In every row below, bounds is set exactly when notice is null, so each row is either a repaired
// pair or a refusal.
struct Case {
    const char *first, *second;
    std::optional<Bounds> bounds;
    const QString *notice;
    BoundBox emptyBox;
};

}  // namespace

TEST(NCounterBounds, RepairedOrRefused) {
    // Pointers to the notices let a row hold a null for "no notice", which the loop compares as an
    // empty QString.
    const QString *none = nullptr;
    const QString *enter = &kPleaseEnterNumbers;
    const QString *oneToNine = &kNumbersOneToNine;
    const Case cases[] = {
        {"1", "10", Bounds{1, 10}, none, BoundBox::None},
        {"10", "1", Bounds{1, 10}, none, BoundBox::None},  // either order
        {"5", "5", Bounds{5, 5}, none, BoundBox::None},
        {"999999", "999999", Bounds{999999, 999999}, none, BoundBox::None},
        {"1", "999999", Bounds{1, 999999}, none, BoundBox::None},
        {" 7 ", "0012", Bounds{7, 12}, none, BoundBox::None},  // blanks and leading zeros
        {"3.0", "+4", Bounds{3, 4}, none, BoundBox::None},     // whole numbers however written
        // Not a number: the first box is looked at first.
        {"", "5", std::nullopt, enter, BoundBox::First},
        {"5", "", std::nullopt, enter, BoundBox::Second},
        {"", "", std::nullopt, enter, BoundBox::First},
        {"abc", "5", std::nullopt, enter, BoundBox::First},
        {"12a", "5", std::nullopt, enter, BoundBox::First},
        {"-", "5", std::nullopt, enter, BoundBox::First},
        {"5", ".", std::nullopt, enter, BoundBox::Second},
        {"1e3", "5", std::nullopt, enter, BoundBox::First},
        {"\xef\xbc\x95", "5", std::nullopt, enter, BoundBox::First},  // a full-width 5
        // Both boxes are checked for a number before either for its range.
        {"0", "abc", std::nullopt, enter, BoundBox::Second},
        {"0", "5", std::nullopt, oneToNine, BoundBox::First},
        {"5", "000", std::nullopt, oneToNine, BoundBox::Second},
        {"-5", "5", std::nullopt, oneToNine, BoundBox::First},
        {"-0", "5", std::nullopt, oneToNine, BoundBox::First},
        {"2.5", "5", std::nullopt, oneToNine, BoundBox::First},
        {"5", "1000000", std::nullopt, oneToNine, BoundBox::Second},  // more than the six wheels show
        {"99999999999999999999", "5", std::nullopt, oneToNine, BoundBox::First},
    };
    for (const Case &c : cases) {
        // Both inputs are printed in quotes so a failing row names its input, blanks included.
        SCOPED_TRACE(testing::Message() << '"' << c.first << "\" \"" << c.second << '"');
        const BoundsCheck check = checkBounds(QString::fromUtf8(c.first), QString::fromUtf8(c.second));
        EXPECT_EQ(check.bounds, c.bounds);
        // A null notice must come back as an empty QString, not as any other text.
        EXPECT_EQ(check.notice, c.notice ? *c.notice : QString());
        EXPECT_EQ(check.emptyBox, c.emptyBox);
    }
}

TEST(NCounterBounds, NoticesAsTheOperatorSeesThem) {
    // Both notices end with two blanks, and the comparison holds them byte for byte.
    EXPECT_EQ(kPleaseEnterNumbers, QStringLiteral("Please enter numbers.  "));
    EXPECT_EQ(kNumbersOneToNine, QStringLiteral("Numbers 1 to 9 only.  "));
}
