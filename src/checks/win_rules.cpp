/*
 * Decides the two win checks without any window. A call order becomes a set of called numbers, and
 * a 90-ball ticket or 75-ball card is read from its store into a flat array. Each square of that
 * array is then marked against the calls. Tickets are judged by counting complete rows against the
 * stage text. Cards are judged by covering one pattern, or by trying the line patterns in turn,
 * where each CardStep records what to paint, and an earlier win in the same check hides later
 * no-win pictures. Number-box repair and the second-screen position are shared by both checks.
 */
#include "checks/win_rules.h"

#include <algorithm>

namespace tallyhall {

CalledNumbers::CalledNumbers(std::span<const std::int16_t> order, int count) {
    // Slot 0 of the order is never read, and the count is capped at the last index: an order of
    // size 91 with a count of 100 reads entries 1 to 90.
    const int last = std::min(count, int(order.size()) - 1);
    for (int k = 1; k <= last; ++k) {
        const int n = order[size_t(k)];
        // Numbers outside 1..127 are dropped, so contains() stays false for them and for 0.
        if (n > 0 && n < int(called_.size())) called_[size_t(n)] = true;
    }
}

// ---- 90-ball tickets ----

TicketSquares ticketSquares(const TicketStore &store, int ticket) {
    TicketSquares squares{};
    // An out-of-range ticket gives all zeros, and contains(0) is false, so no square of it can be
    // called.
    if (ticket < 1 || ticket > TicketStore::kTickets) return squares;
    for (int p = 0; p < TicketStore::kSquares; ++p) squares[size_t(p)] = store.square(ticket, p);
    return squares;
}

int rowsNeeded(const QString &stageText) {
    if (stageText == QLatin1String("ANY LINE")) return 1;
    if (stageText == QLatin1String("ANY TWO LINES")) return 2;
    if (stageText == QLatin1String("FULL HOUSE")) return 3;
    return 0;
}

TicketVerdict checkTicket(const TicketSquares &squares, const CalledNumbers &calls, const QString &stageText) {
    TicketVerdict v;
    for (int r = 0; r < kTicketRows; ++r) {
        int inRow = 0;
        for (int c = 0; c < kTicketColumns; ++c) {
            // Squares run row by row: row 1, column 4 is p = 1 * 9 + 4 = 13.
            const size_t p = size_t(r * kTicketColumns + c);
            const bool hit = calls.contains(squares[p]);
            v.called[p] = hit;
            inRow += hit;
        }
        // A row holds five numbers among nine squares; its empty squares are 0 and never hit, so
        // five hits fill it.
        v.rowComplete[size_t(r)] = inRow >= kNumbersInRow;
        v.completeRows += v.rowComplete[size_t(r)] ? 1 : 0;
    }
    const int needed = rowsNeeded(stageText);
    // The count must match exactly: a ticket with all three rows complete does not win "ANY LINE",
    // since 3 is not 1.
    v.winner = needed > 0 && v.completeRows == needed;
    if (v.winner)
        for (int p = 0; p < TicketStore::kSquares; ++p)
            v.blinking[size_t(p)] = v.rowComplete[size_t(p / kTicketColumns)];
    return v;
}

// ---- 75-ball cards ----

CardNumbers cardNumbers(const CardStore &store, int card) {
    CardNumbers numbers{};
    // An out-of-range card gives all zeros, which are never called.
    if (card < 1 || card > CardStore::kCards) return numbers;
    for (int q = 0; q < CardStore::kSquares; ++q)
        numbers[size_t(CardStore::squareOfPosition(q) - 1)] = store.value(card, q);
    return numbers;
}

CardSquareSet markCard(const CardNumbers &numbers, const CalledNumbers &calls) {
    CardSquareSet called;
    for (size_t i = 0; i < numbers.size(); ++i) called[i] = calls.contains(numbers[i]);
    return called;
}

namespace {

bool coversSquares(const CardSquareSet &called, const CardSquareSet &squares) {
    // An empty pattern never wins; otherwise every pattern square must be among the called ones.
    return squares.any() && (called & squares) == squares;
}

}  // namespace

bool coversPattern(const CardSquareSet &called, const PatternMarks &pattern) {
    return coversSquares(called, squaresOfMarks(pattern));
}

std::vector<int> multiLinePatterns(const FreeLetters &freeLetters) {
    std::vector<int> order;
    // Indices 41 to 48 are the eight fixed lines; each column then follows as 49 plus its letter's
    // index, unless that letter is free.
    for (int i = kFourCornersPattern; i < kFirstColumnPattern; ++i) order.push_back(i);
    for (int letter = 0; letter < 5; ++letter)
        if (!freeLetters[size_t(letter)]) order.push_back(kFirstColumnPattern + letter);
    return order;
}

namespace {

// earlierWin: a line before this one has won in the same check, so a loss
// shows no picture over the announcement.
CardStep tryPattern(const CardSquareSet &called, const PatternMarks &marks, int patternIndex, bool earlierWin) {
    CardStep step;
    step.patternIndex = patternIndex;
    step.pattern = squaresOfMarks(marks);
    step.wins = coversSquares(called, step.pattern);
    // Once an earlier line has won, a later loss keeps its pattern but shows no SORRY NO WIN
    // picture.
    step.showNoWin = !step.wins && !earlierWin;
    // On a win the pattern is fully called, so these are exactly the pattern squares.
    if (step.wins) step.blinking = step.pattern & called;
    return step;
}

}  // namespace

bool CardCheck::anyWin() const {
    return std::any_of(steps.begin(), steps.end(), [](const CardStep &s) { return s.wins; });
}

std::optional<int> CardCheck::firstWinningPattern() const {
    for (const CardStep &s : steps)
        if (s.wins) return s.patternIndex;
    return std::nullopt;
}

CardCheck checkCard(const CardNumbers &numbers, const CalledNumbers &calls, const PatternMarks &pattern,
                    int patternIndex) {
    CardCheck check;
    check.called = markCard(numbers, calls);
    check.steps.push_back(tryPattern(check.called, pattern, patternIndex, false));
    return check;
}

CardCheck checkCardMultiLine(const CardNumbers &numbers, const CalledNumbers &calls, const FreeLetters &freeLetters) {
    CardCheck check;
    check.multiLine = true;
    check.called = markCard(numbers, calls);
    // Thirteen steps at most: eight fixed lines and five columns.
    check.steps.reserve(kLastLinePattern - kFourCornersPattern + 1);
    bool won = false;
    for (int i : multiLinePatterns(freeLetters)) {
        check.steps.push_back(tryPattern(check.called, patternMarks(i), i, won));
        // The flag only ever turns on, so every step after the first win sees earlierWin true.
        won = won || check.steps.back().wins;
    }
    return check;
}

// ---- both checks ----

namespace {

bool isNumber(const QString &text) {
    int digits = 0, stops = 0;
    for (QChar ch : text) {
        // Only ASCII digits count, so other scripts' digits reject the text.
        if (ch.isDigit() && ch.unicode() < 128)
            ++digits;
        else if (ch == QLatin1Char('.'))
            ++stops;
        else
            return false;
    }
    // "." alone fails for lack of digits, and "1.2.3" fails for two stops.
    return digits > 0 && stops <= 1;
}

}  // namespace

NumberEntry repairNumberEntry(const QString &typed) {
    NumberEntry e;
    // A rejected entry leaves text empty, digits unset and number 0.
    if (!isNumber(typed)) return e;
    if (typed.contains(QLatin1Char('.'))) {
        e.digits = QStringLiteral("0000");
        return e;
    }
    e.text = typed;
    // Only digits remain; more than four past the leading zeros is 5000 or more.
    QString significant = typed;
    while (significant.startsWith(QLatin1Char('0'))) significant.remove(0, 1);
    // "000123" strips to "123", giving 123; "123456" has six significant digits and takes 5000
    // without parsing. All zeros strip to "", which toInt reads as 0.
    int value = significant.size() > 4 ? 5000 : significant.toInt();
    if (value >= 5000) {
        e.text = QStringLiteral("4999");
        value = 4999;
    }
    // A zero entry keeps its typed text but sets neither digits nor number.
    if (value < 1) return e;
    e.number = value;
    // The padding uses the kept text: "000123" reads "0123", and a clamped entry reads "4999".
    e.digits = fourDigits(e.text);
    return e;
}

QString fourDigits(const QString &entry) { return (QStringLiteral("0000") + entry).right(4); }

std::optional<std::int64_t> secondScreenLeft(const SecondScreenMove &m, std::int64_t offsetTwips) {
    // The window moves only when both options are set and its left edge is still on the primary
    // screen.
    if (!m.sendToSecondScreen || !m.flashBoardOnSecondScreen || m.windowLeftTwips >= m.primaryWidthTwips)
        return std::nullopt;
    // The pixel width times 15, halved, less the offset: with 19200 and 1280 px, the ticket check
    // lands at 19200 + 9600 - 7000 = 21800.
    return m.primaryWidthTwips + m.screenWidthPx * 15 / 2 - offsetTwips;
}

}  // namespace tallyhall
